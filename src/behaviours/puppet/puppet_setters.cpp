/*
 * Changes puppet weights, modes and states from components that act when enabled or started. The
 * weight setters mostly go through `tweenOrSet` with their duration; by default that is 0 for the
 * muscle setters and 0.5 seconds for those of the whole puppet. The initialization hook combines
 * mode and weight: it holds an active puppet kinematic with no mapping, then makes it active and
 * brings the mapping back.
 */
#include "behaviours/puppet/puppet_setters.h"

#include "behaviours/value_setters.h"

namespace quellor {

COMPONENT(PuppetMuscleSetter, Component, FIELDS(puppet, duration));
COMPONENT(SetPuppetLimbPinWeight, PuppetMuscleSetter, FIELDS(limbs, pinWeight, allOtherLimbsPinWeight));
COMPONENT(SetPuppetLimbMappingWeight, PuppetMuscleSetter,
          FIELDS(limbs, mappingWeight, allOtherLimbsMappingWeight, setAllOtherLimbs));
COMPONENT(SetPuppetRigMuscleWeight, PuppetMuscleSetter, FIELDS(muscleWeight));
COMPONENT(PuppetValueSetter, Component, FIELDS(puppet, duration));
COMPONENT(SetPuppetRigMappingWeight, PuppetValueSetter, FIELDS(mappingWeight), ACTIONS(setMappingWeight));
COMPONENT(SetPuppetPinWeight, PuppetValueSetter, FIELDS(pinWeight, killTweenWhenDisabled));
COMPONENT(SetPuppetBehaviorMuscleSpring, PuppetValueSetter, FIELDS(muscleSpring));
COMPONENT(SetPuppetRigMode, Component, FIELDS(puppet, mode));
COMPONENT(SetPuppetRigState, Component, FIELDS(puppet, state));
COMPONENT(SetBalanceBehaviourState, Component, FIELDS(state, balanceBehaviour));
COMPONENT(FadeInPuppetMappingWeight, Component, FIELDS(puppetRig, mappingWeight, duration, delay));
COMPONENT(MonitorPuppetBehaviorState, Component, FIELDS(puppetBehavior, state));
COMPONENT(PuppetRigInitializationConfig, PuppetStartHook,
          FIELDS(switchToActiveOnInitialize, initialDelayToSwitchToActive, fadeInMappingWeightDuration));

void SetPuppetLimbPinWeight::setPinWeight(Muscle& muscle, float weight) const {
    tweenOrSet(muscle, muscle.pinWeight, weight, duration);
}

void SetPuppetLimbPinWeight::OnEnable() {
    for (const Ref<Muscle>& muscle : puppet->muscles()) {
        // Every muscle is written, so limbs that are not listed lose their former pin weight to
        // `allOtherLimbsPinWeight`.
        setPinWeight(*muscle, limbs.contains(muscle) ? pinWeight : allOtherLimbsPinWeight);
    }
}

void SetPuppetLimbMappingWeight::setMappingWeight(Muscle& muscle, float weight) const {
    tweenOrSet(muscle, muscle.mappingWeight, weight, duration);
}

void SetPuppetLimbMappingWeight::OnEnable() {
    for (const Ref<Muscle>& muscle : puppet->muscles()) {
        if (limbs.contains(muscle)) {
            setMappingWeight(*muscle, mappingWeight);
        } else if (setAllOtherLimbs) {
            setMappingWeight(*muscle, allOtherLimbsMappingWeight);
        }
    }
}

void SetPuppetRigMuscleWeight::setMuscleWeight(Muscle& muscle, float weight) const {
    tweenOrSet(muscle, muscle.muscleWeight, weight, duration);
}

void SetPuppetRigMuscleWeight::OnEnable() {
    for (const Ref<Muscle>& muscle : puppet->muscles()) setMuscleWeight(*muscle, muscleWeight);
}

void SetPuppetRigMappingWeight::OnEnable() {
    tweenOrSet(puppet, puppet->mappingWeight, mappingWeight, duration);
}

void SetPuppetPinWeight::OnEnable() {
    // The stored handle is replaced only when a tween was started, so that `OnDisable` has the
    // latest one to kill.
    if (const Tween started = tweenOrSet(puppet, puppet->pinWeight, pinWeight, duration)) tween = started;
}

void SetPuppetPinWeight::OnDisable() {
    // Without the flag, a running tween is left to go on after this component is disabled.
    if (killTweenWhenDisabled) tween.kill();
}

void FadeInPuppetMappingWeight::OnStart() {
    const Tween fade = tween::value(puppetRig, puppetRig->mappingWeight, mappingWeight, duration);
    // The wait is first in the sequence: with the defaults, the fade starts after 0.5 seconds and
    // ends at 1.5.
    tween::sequence().interval(delay).append(fade);
}

void PuppetRigInitializationConfig::initialize(Puppet& puppet) {
    // Only a puppet that arrives in active mode is held back; any other keeps its mode and its
    // mapping weight.
    if (!switchToActiveOnInitialize || puppet.mode != PuppetMode::Active) return;
    puppet.mode = PuppetMode::Kinematic;
    // The exchange sets the weight to 0 now and hands the old one to the routine as its goal. A
    // puppet with weight 1 drops to 0 here and returns to 1 later; reading the weight after the
    // wait would lose that value. The routine is started on the puppet, not on this hook.
    puppet.start(doSwitchToActive(puppet, std::exchange(puppet.mappingWeight, 0)));
}

Routine PuppetRigInitializationConfig::doSwitchToActive(Ref<Puppet> puppet, float mappingWeight) {
    co_await seconds(initialDelayToSwitchToActive);
    // The mode changes while the mapping weight set by `initialize` is still 0, so the effect of
    // physics on the pose comes in with the fade instead of at one stroke.
    puppet->mode = PuppetMode::Active;
    tweenOrSet(puppet, puppet->mappingWeight, mappingWeight, fadeInMappingWeightDuration);
}

}  // namespace quellor
