/*
 * Each component acts once, when enabled or started, by fading the solver's weight, switching
 * solver and puppet on or off, or both. The two switches between solver and puppet are routines
 * that wait a frame between steps, so that what was switched on has had a frame before the next
 * step relies on it. The last component delegates: it adds other transitions to its own object and
 * fills in their fields.
 */
#include "behaviours/ik/driver_transitions.h"

#include "behaviours/puppet/puppet_setters.h"
#include "engine/animation/animator.h"
#include "game/util/transform_utils.h"

namespace quellor {

COMPONENT(PuppetIKSwitch, IKSetter, FIELDS(puppetRig, puppetBehaviour));
COMPONENT(SwitchPuppetToIK, PuppetIKSwitch);
COMPONENT(SwitchIKToPuppet, PuppetIKSwitch);
COMPONENT(TransitionFromAnimationToIK, IKSetter, FIELDS(optionalDestinationTransform, duration));
COMPONENT(TransitionFromIKToAnimation, IKSetter,
          FIELDS(animator, animatorDestinationTransform, rotate, duration, moveDurationScale, moveImmediately,
                 targetIKMappingWeight));
COMPONENT(TransitionFromIKToHangingRagdoll, IKSetter, FIELDS(configuredJoint, puppetRig));
COMPONENT(RestoreAnimatorSpeedAndFadeOutIK, Component, FIELDS(animator, animationTrigger));

Routine SwitchPuppetToIK::OnStartRoutine() {
    constexpr float FADE_SECONDS = 0.5f;
    ik->setEnabled(true);
    // The solver comes on without weight, so the fade starts from 0 and the pose does not jump.
    ik->setWeight(0);
    puppetRig->setEnabled(true);
    puppetRig->mode = PuppetMode::Kinematic;
    if (puppetBehaviour) puppetBehaviour->setEnabled(false);
    co_await nextFrame();
    fadeIKWeight(ik, 1, FADE_SECONDS);
}

Routine SwitchIKToPuppet::OnStartRoutine() {
    puppetRig->setEnabled(true);
    puppetRig->mode = PuppetMode::Active;
    puppetBehaviour->setEnabled(true);
    co_await nextFrame();
    // The puppet has been active for a frame before it is unpinned, and the solver goes off last,
    // a further frame later.
    puppetBehaviour->setState(PuppetBehaviourState::Unpinned);
    co_await nextFrame();
    ik->setEnabled(false);
}

void TransitionFromAnimationToIK::OnEnable() {
    if (optionalDestinationTransform) {
        tween::move(ik->transform(), optionalDestinationTransform->position(), duration * 0.5f);
    }
    // The fade only changes the weight, so the solver must already be enabled.
    fadeIKWeight(ik, 1, duration);
}

void TransitionFromIKToAnimation::OnEnable() {
    if (const Ref<Transform>& destination = animatorDestinationTransform) {
        // With the defaults the move takes 0.25 seconds, while the turn and the fade take 0.5.
        tween::move(animator->transform(), destination->position(), moveImmediately ? 0 : duration * moveDurationScale);
        if (rotate) tween::rotate(animator->transform(), destination->rotation(), duration);
    }
    fadeIKWeight(ik, targetIKMappingWeight, duration);
}

void TransitionFromIKToHangingRagdoll::OnEnable() {
    ik->setEnabled(false);
    configuredJoint->object().setActive(true);
    puppetRig->mappingWeight = 1;
    puppetRig->pinWeight = 0;
    puppetRig->muscleWeight = 1;
}

void RestoreAnimatorSpeedAndFadeOutIK::OnEnable() {
    animator->speed = 1;
    if (const Ref<FullBodyIK> ik = animator->get<FullBodyIK>()) {
        // The new component's `OnEnable` reads these fields, so they are filled in by the
        // callback. It gets no destination, so it only fades the weight, to its default of 0.
        object().add<TransitionFromIKToAnimation>([&](TransitionFromIKToAnimation& transition) {
            transition.animator = animator;
            transition.ik = ik;
        });
    }
    if (const Ref<Puppet> puppet = find<Puppet>(transform().parent(), 1)) {
        const Ref<FadeInPuppetMappingWeight> fade = object().add<FadeInPuppetMappingWeight>();
        fade->puppetRig = puppet;
        fade->mappingWeight = 0;
    }
    if (!animationTrigger.empty()) animator->setTrigger(animationTrigger);
}

}  // namespace quellor
