#pragma once

#include "engine/animation/animator.h"
#include "engine/tween/tween.h"
#include "game/prelude.h"

/// Each of these acts on an animator when enabled.
namespace quellor {

/// Sets a trigger. Root motion ends up off when both switches are set.
class TriggerAnimation : public Component {
public:
    Ref<Animator> animator;
    std::string triggerName;
    bool turnOnApplyRootMotion = false, turnOffApplyRootMotion = false;

    void triggerAnimation();

protected:
    void OnEnable() override { triggerAnimation(); }
};

/// Sets a switch of the controller.
class SetAnimationBool : public Component {
public:
    Ref<Animator> animator;
    std::string paramName;
    bool value = false;
    bool turnOnApplyRootMotion = false;
    bool unassignOnDisable = false;  ///< Sets the opposite when disabled.

protected:
    void OnEnable() override;
    void OnDisable() override;
};

/// Sets a number of the controller, at once or over a time.
class SetAnimationFloatParameter : public Component {
public:
    Ref<Animator> animator;
    std::string parameterName;
    float value = 0;
    float duration = 0;
    Ease ease = Ease::Linear;

    void setValue(float newValue);

protected:
    void OnEnable() override;
};

/// Sets the playing speed, at once or over a time.
class SetAnimatorSpeed : public Component {
public:
    Ref<Animator> animator;
    float optionalFromSpeed = -1;  ///< Negative starts from the present speed.
    float speed = 0;
    float duration = 0;
    bool unassignOnDisable = false;
    bool killTweenOnDisable = false;
    Ease ease = Ease::Linear;
    float originalSpeed = 0;
    Tween tween;

    void killTween() { tween.kill(); }

protected:
    void OnEnable() override;
    void OnDisable() override;
};

/// Holds the playing speed within limits while events, or time, add to it.
class AnimationSpeedController : public Component {
public:
    Ref<Animator> animator;
    float minSpeed = 0, maxSpeed = 1;
    float changeSpeedOverTimeAtRate = 0;  ///< Added each second.
    float currentSpeed = 0;

    void addSpeed(float by);

protected:
    void OnEnable() override { animator->speed = currentSpeed; }
    void OnUpdate() override;
};

/// Freezes a state at a normalized time.
class SetAnimatorTime : public Component {
public:
    Ref<Animator> animator;
    std::string animationName;
    float time = 0;

    void setTime(float normalizedTime);

protected:
    void OnEnable() override { setTime(time); }

    virtual float shownTime() const { return time; }
};

/// The same over a part of the state, or several rounds of it.
class SetAnimatorTimeV2 : public SetAnimatorTime {
public:
    float scale = 1;

protected:
    float shownTime() const override { return scale * time; }
};

/// Lets a character's clips carry it along, or keeps it in place.
class SetRootMotion : public Component {
public:
    Ref<Animator> animator;
    bool rootMotion = false;

protected:
    void OnEnable() override { animator->applyRootMotion = rootMotion; }
};

/// Starts the animator on its object somewhere within its state, so that a crowd does not move in step.
class PlayAnimationFromRandomTime : public Component {
public:
    Ref<Animator> animator;

protected:
    void OnCreate() override { animator = get<Animator>(); }
    void OnEnable() override { animator->play(animator->currentState().fullPathHash, 0, rng().value()); }
};

}  // namespace quellor
