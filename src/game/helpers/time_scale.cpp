/*
 * Changes the global time scale from three components that share no state but that scale. While a
 * TimeScaleController is enabled, its update puts its own value back over what others have set.
 */
#include "game/helpers/time_scale.h"

namespace quellor {

COMPONENT(TimeScaleController, Component, FIELDS(maxTimeScale, minTimeScale, cooldownDuration, timeScale),
          ACTIONS(addTimeScale));
COMPONENT(TimeScaleRescueCanvas, Component, ACTIONS(restoreTimeScale));
COMPONENT(SetTimeScale, Component, FIELDS(timeScale, restoreOnDisable));

void TimeScaleController::OnUpdate() {
    // Zero means no easing and would otherwise be a divisor.
    if (cooldownDuration == 0) {
        timeScale = minTimeScale;
    } else {
        // With a cooldown of 2, a delta of 0.5 lowers the scale by 0.25, and the clamp stops it at
        // the minimum.
        addTimeScale(-Time::delta() / cooldownDuration);
    }
    if (!approximately(Time::scale(), timeScale)) Time::setScale(timeScale);
}

void TimeScaleRescueCanvas::restoreTimeScale() {
    logInfo("Restoring time scale");
    Time::setScale(1);
}

void TimeScaleRescueCanvas::OnUpdate() {
    if (Time::scale() < 1) return;
    // It would otherwise flash up in the frame in which an ad closes.
    object().setActive(false);
    destroy(object());
}

void SetTimeScale::OnEnable() {
    // Must be read before the new scale is set, or OnDisable would restore the wrong one.
    originalTimeScale = Time::scale();
    hasBeenEnabled = true;
    Time::setScale(timeScale);
}

void SetTimeScale::OnDisable() {
    if (hasBeenEnabled && restoreOnDisable) Time::setScale(originalTimeScale);
}

}  // namespace quellor
