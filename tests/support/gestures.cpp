/*
 * Turns gestures into input events and plays them through the current Run. Each call returns after
 * its frames, so a test can check the outcome on its next line.
 */
#include "support/gestures.h"

#include "engine/engine.h"

namespace engine {
namespace {

void play(InputEvent event) {
    input().post(std::move(event));
    Run::current().frame(1.f / 60);
}

}  // namespace

void touchDown(Vec2 position, int finger) {
    play(FingerEvent{finger, TouchPhase::Began, position});
}

void touchMove(Vec2 position, int finger) {
    play(FingerEvent{finger, TouchPhase::Moved, position});
}

void touchUp(Vec2 position, int finger) {
    play(FingerEvent{finger, TouchPhase::Ended, position});
}

void tap(Vec2 position) {
    touchDown(position);
    touchUp(position);
}

void drag(Vec2 from, Vec2 to, int moves) {
    touchDown(from);
    // Ten moves from x = 0 to 100 go to 10, 20 and so on up to 100, so the finger already rests at
    // the end before it lifts.
    for (int move = 1; move <= moves; ++move) touchMove(lerp(from, to, float(move) / moves));
    touchUp(to);
}

void turnWheel(Vec2 position, float notches) {
    // The wheel event carries no position, so the pointer is moved first, within the same frame.
    input().post(MouseMoveEvent{position});
    play(WheelEvent{{0, notches}});
}

void keyDown(Key key) {
    play(KeyEvent{key, true});
}

void keyUp(Key key) {
    play(KeyEvent{key, false});
}

void pressKey(Key key) {
    keyDown(key);
    keyUp(key);
}

void typeText(std::string text) {
    play(TextEvent{std::move(text)});
}

}  // namespace engine
