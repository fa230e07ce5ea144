#pragma once

#include "engine/input/input.h"

/// A player's hands. Each of these posts events where the window posts its own, then plays the frames that take them
/// in. Positions are screen pixels from the bottom left.
namespace engine {

void touchDown(Vec2 position, int finger = 0);
void touchMove(Vec2 position, int finger = 0);
void touchUp(Vec2 position, int finger = 0);
/// Two frames: down, up.
void tap(Vec2 position);
/// Down, `moves` even steps of a frame each, up.
void drag(Vec2 from, Vec2 to, int moves = 10);
/// Positive notches turn the wheel away from the player.
void turnWheel(Vec2 position, float notches);

void keyDown(Key key);
void keyUp(Key key);
/// Two frames: down, up.
void pressKey(Key key);
void typeText(std::string text);

}  // namespace engine
