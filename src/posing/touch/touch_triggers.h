#pragma once

#include "game/prelude.h"

namespace quellor {

class InputManager;

/// Tells its listeners when a finger lands or lifts anywhere. Once disabled, it stays deaf.
class TriggerEventOnTouch : public Component {
public:
    Event<> listeners;
    bool notifyOfTouchDown = false;
    bool notifyOfTouchUp = false;

protected:
    void OnStart() override;
    void OnDisable() override;

private:
    Ref<InputManager> inputManager;
};

/// Raised with how far a finger moved sideways, in pixels, scaled.
using TouchAxisMovedEvent = Event<float>;

/// Tells its listeners how many pixels a finger moved sideways, scaled. Once disabled, it stays deaf.
class TriggerEventOnTouchHorizontalAxisMoved : public Component {
public:
    TouchAxisMovedEvent listeners;
    float scale = 1;

protected:
    void OnStart() override;
    void OnDisable() override;

private:
    Ref<InputManager> inputManager;
};

}  // namespace quellor
