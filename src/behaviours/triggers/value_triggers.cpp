/*
 * Components that turn time or a single number into events for their listeners. The two tweening
 * ones start in OnEnable and push each step through setValue, ToggleBooleanAtRate counts down in
 * OnUpdate, and the rest send something only when one of their actions is called.
 */
#include "behaviours/triggers/value_triggers.h"

namespace quellor {

COMPONENT(TriggerEventWithEaseValue, Component, FIELDS(from, to, duration, ease, listeners, killTweenOnDisable),
          ACTIONS(setValue));
COMPONENT(TriggerEventWithOscillatedValue, Component, FIELDS(value, duration, listeners), ACTIONS(setValue));
COMPONENT(TriggerEventVector3, Component, FIELDS(listeners, vector, offset), ACTIONS(setY, notifyListeners));
COMPONENT(TriggerEventWithGradientColor, Component, FIELDS(listeners, gradient), ACTIONS(setValue));
COMPONENT(ToggleBooleanAtRate, Component,
          FIELDS(listeners, durationForEachToggle, accumulatedTime, currentBooleanState, toggleRateMultiplier),
          ACTIONS(setToggleRateMultiplier, toggle));
COMPONENT(BreakDownBoolEvent, Component, FIELDS(onTrue, onFalse), ACTIONS(handleBool));

void TriggerEventWithEaseValue::setValue(float value) {
    from = value;
    listeners(value);
}

void TriggerEventWithEaseValue::OnEnable() {
    const auto read = [this] { return from; };
    const auto write = [this](float value) { setValue(value); };
    tween = tween::value(this, read, write, to, duration).ease(ease);
}

void TriggerEventWithEaseValue::OnDisable() {
    if (killTweenOnDisable) tween.kill();
}

void TriggerEventWithOscillatedValue::OnEnable() {
    const auto read = [this] { return value; };
    const auto write = [this](float current) { setValue(current); };
    // Disabling does not stop the endless sequence, so it may still run when OnEnable comes again;
    // without the kill, two would send to the same listeners.
    oscillation.kill();
    oscillation = tween::sequence()
                      .append(tween::value(this, read, write, 1, duration * 0.5f))
                      .append(tween::value(this, read, write, 0, duration * 0.5f))
                      .loops(Tween::FOREVER);
}

void TriggerEventVector3::setY(float y) {
    vector.y = y;
    notifyListeners();
}

void ToggleBooleanAtRate::toggle() {
    currentBooleanState = !currentBooleanState;
    listeners(currentBooleanState);
}

void ToggleBooleanAtRate::OnUpdate() {
    accumulatedTime -= Time::delta();
    if (accumulatedTime >= 0) return;
    // Adding to the remainder, not resetting it, keeps the overshoot: with 0.01 left, a frame of
    // 0.03 and a wait of 0.5, the next toggle is 0.48 away. A new multiplier counts from here, not
    // for the wait already running.
    accumulatedTime += durationForEachToggle * toggleRateMultiplier;
    toggle();
}

}  // namespace quellor
