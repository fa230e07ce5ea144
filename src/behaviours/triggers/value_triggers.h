#pragma once

#include "engine/tween/tween.h"
#include "game/util/value_types.h"

namespace quellor {

/// Sends each step of a tween when enabled. `from` follows along, so a second run goes on where the first stopped.
class TriggerEventWithEaseValue : public Component {
public:
    float from = 0;
    float to = 1;
    float duration = 0.5f;
    Ease ease = Ease::Linear;
    FloatEaseValueEvent listeners;
    bool killTweenOnDisable = false;
    Tween tween;

    void setValue(float value);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

/// Sends, over and over and also while disabled, a number that runs from `value` to 1 and then from `value` to 0.
class TriggerEventWithOscillatedValue : public Component {
public:
    float value = 0;
    float duration = 1;  ///< Of both halves together.
    FloatEaseValueEvent listeners;

    void setValue(float current) { listeners(current); }

protected:
    void OnEnable() override;

private:
    Tween oscillation;
};

/// Turns an event's number into the height of a vector.
class TriggerEventVector3 : public Component {
public:
    EventVector3 listeners;
    Vec3 vector;
    Vec3 offset;

    void setY(float y);
    void notifyListeners() { listeners(vector + offset); }
};

/// Turns an event's number into a colour.
class TriggerEventWithGradientColor : public Component {
public:
    EventColor listeners;
    Gradient gradient;

    void setValue(float ratio) { listeners(gradient.evaluate(ratio)); }
};

/// Sends true and false by turns, at most one a frame.
class ToggleBooleanAtRate : public Component {
public:
    ToggleBooleanEvent listeners;
    float durationForEachToggle = 0;
    float accumulatedTime = 0;  ///< What is left until the next toggle.
    bool currentBooleanState = false;
    float toggleRateMultiplier = 1;  ///< Scales the duration.

    void setToggleRateMultiplier(float multiplier) { toggleRateMultiplier = multiplier; }
    void toggle();

protected:
    void OnUpdate() override;
};

/// Turns a boolean event into two plain ones.
class BreakDownBoolEvent : public Component {
public:
    Event<> onTrue;
    Event<> onFalse;

    void handleBool(bool value) { value ? onTrue() : onFalse(); }
};

}  // namespace quellor
