#pragma once

#include "behaviours/ik/ik_setters.h"

namespace engine {
class BalanceBehaviour;
class Puppet;
}  // namespace engine

/// Hand-overs between the three things that can pose a character: its animator, its solver and its puppet.
namespace quellor {

/// The base of the two switches between solver and puppet, which act once, at their start.
class PuppetIKSwitch : public IKSetter {
public:
    Ref<Puppet> puppetRig;
    Ref<BalanceBehaviour> puppetBehaviour;
};

/// Its `puppetBehaviour` is optional.
class SwitchPuppetToIK : public PuppetIKSwitch {
protected:
    Routine OnStartRoutine() override;
};

/// Lets the body go loose from the pose that the solver gave it.
class SwitchIKToPuppet : public PuppetIKSwitch {
protected:
    Routine OnStartRoutine() override;
};

class TransitionFromAnimationToIK : public IKSetter {
public:
    Ref<Transform> optionalDestinationTransform;  ///< The character gets there in half the duration.
    float duration = 0.5f;

protected:
    void OnEnable() override;
};

class TransitionFromIKToAnimation : public IKSetter {
public:
    Ref<Animator> animator;
    Ref<Transform> animatorDestinationTransform;  ///< Optional.
    bool rotate = false;
    float duration = 0.5f;
    float moveDurationScale = 0.5f;
    bool moveImmediately = false;
    float targetIKMappingWeight = 0;

protected:
    void OnEnable() override;
};

/// Leaves the body dangling from a joint, whose object it activates.
class TransitionFromIKToHangingRagdoll : public IKSetter {
public:
    Ref<Transform> configuredJoint;
    Ref<Puppet> puppetRig;

protected:
    void OnEnable() override;
};

/// Gives a character back to its animator, fading out its solver and a puppet beside this object.
class RestoreAnimatorSpeedAndFadeOutIK : public Component {
public:
    Ref<Animator> animator;
    std::string animationTrigger;  ///< Optional.

protected:
    void OnEnable() override;
};

}  // namespace quellor
