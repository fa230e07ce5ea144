#pragma once

#include "game/prelude.h"

namespace engine {
struct Touch;
}

namespace quellor {

/// Turns the device's touches into two events for the level that carries it. A touch that begins on a dialog or
/// another screen over the level is not the level's.
class InputManager : public Component {
public:
    Vec2 endTouch;    ///< The last screen position handled. With one finger, move listeners still see the one before.
    Vec2 startTouch;  ///< Where the last touch began.
    bool touchDown = false;
    bool inputEnabled = true;            ///< Off refuses new touches.
    int fingerId = 0;                    ///< Whose event is being raised.
    Event<Vec2> touchMovementListeners;  ///< Given the pixels moved.
    Event<bool> touchToggleListeners;    ///< Given true when a finger goes down, false when it lifts.
    bool supportMultiTouch = false;

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    void handleTouch(const Touch& touch);
    void handleMove(Vec2 position);
    void setTouchDown(bool down);
};

/// On a level's root: the level is played with one finger, whatever the switches say.
class DoNotAllowMultiTouch : public Component {};

/// Remembers when the screen was last touched. Enabling it counts as a touch.
class TouchTimestampMonitor : public Component {
public:
    float lastTouchTimestamp = 0;
    bool isTouchDuringGameplay = false;  ///< The in-level screen was up at that touch.

protected:
    void OnEnable() override { lastTouchTimestamp = Time::now(); }
    void OnUpdate() override;
};

}  // namespace quellor
