/*
 * Writes triggers, parameters, speed, root motion or a frozen pose to an animator, chiefly on
 * enabling. Changes over time are handed to tweens, and OnDisable undoes a change only where a
 * flag asks for it.
 */
#include "behaviours/animation/animator_setters.h"

namespace quellor {

COMPONENT(TriggerAnimation, Component, FIELDS(animator, triggerName, turnOnApplyRootMotion, turnOffApplyRootMotion),
          ACTIONS(triggerAnimation));
COMPONENT(SetAnimationBool, Component, FIELDS(animator, paramName, value, turnOnApplyRootMotion, unassignOnDisable));
COMPONENT(SetAnimationFloatParameter, Component, FIELDS(animator, parameterName, value, duration, ease),
          ACTIONS(setValue));
COMPONENT(SetAnimatorSpeed, Component,
          FIELDS(animator, optionalFromSpeed, speed, duration, unassignOnDisable, killTweenOnDisable, ease),
          ACTIONS(killTween));
COMPONENT(AnimationSpeedController, Component,
          FIELDS(animator, minSpeed, maxSpeed, changeSpeedOverTimeAtRate, currentSpeed), ACTIONS(addSpeed));
COMPONENT(SetAnimatorTime, Component, FIELDS(animator, animationName, time), ACTIONS(setTime));
COMPONENT(SetAnimatorTimeV2, SetAnimatorTime, FIELDS(scale));
COMPONENT(SetRootMotion, Component, FIELDS(animator, rootMotion));
COMPONENT(PlayAnimationFromRandomTime, Component);

void TriggerAnimation::triggerAnimation() {
    animator->setTrigger(triggerName);
    if (turnOnApplyRootMotion) animator->applyRootMotion = true;
    if (turnOffApplyRootMotion) animator->applyRootMotion = false;
}

void SetAnimationBool::OnEnable() {
    animator->setBool(paramName, value);
    if (turnOnApplyRootMotion) animator->applyRootMotion = true;
}

void SetAnimationBool::OnDisable() {
    // The animator may already be gone by now. The opposite of value is written, not what the
    // parameter held before.
    if (unassignOnDisable && animator) animator->setBool(paramName, !value);
}

void SetAnimationFloatParameter::OnEnable() {
    if (duration == 0) return setValue(value);
    Animator& target = *animator;
    // The name is copied and the animator captured directly, so a running tween does not depend on
    // this component's fields.
    const auto read = [&target, parameter = parameterName] { return target.getFloat(parameter); };
    const auto write = [&target, parameter = parameterName](float step) { target.setFloat(parameter, step); };
    tween::value(animator, read, write, value, duration).ease(ease);
}

void SetAnimationFloatParameter::setValue(float newValue) {
    // Kept so that the next enabling applies the latest value.
    value = newValue;
    animator->setFloat(parameterName, value);
}

void SetAnimatorSpeed::OnEnable() {
    // Must be read before the writes below, or OnDisable would restore the wrong speed.
    originalSpeed = animator->speed;
    if (duration == 0) {
        animator->speed = speed;
        return;
    }
    // Zero is a real starting speed: from 0 to a speed of 1 over 2 seconds, the tween starts at a
    // standstill.
    if (optionalFromSpeed >= 0) animator->speed = optionalFromSpeed;
    tween = tween::value(animator, animator->speed, speed, duration).ease(ease);
}

void SetAnimatorSpeed::OnDisable() {
    // A tween still running goes on writing the speed, so the restored value lasts only if
    // killTweenOnDisable is set too.
    if (unassignOnDisable && animator) animator->speed = originalSpeed;
    if (killTweenOnDisable) killTween();
}

void AnimationSpeedController::addSpeed(float by) {
    // Overshoot is not remembered: with limits 0 and 1, adding 0.3 to 0.9 gives 1, and taking off
    // 0.2 then gives 0.8.
    currentSpeed = std::min(maxSpeed, std::max(minSpeed, currentSpeed + by));
    animator->speed = currentSpeed;
}

void AnimationSpeedController::OnUpdate() {
    if (changeSpeedOverTimeAtRate != 0) addSpeed(changeSpeedOverTimeAtRate * Time::delta());
}

void SetAnimatorTime::setTime(float normalizedTime) {
    // Stored first because shownTime reads it; with a scale of 3, a time of 0.5 shows 1.5, halfway
    // through the second round.
    time = normalizedTime;
    animator->play(animationName, 0, shownTime());
    animator->speed = 0;
}

}  // namespace quellor
