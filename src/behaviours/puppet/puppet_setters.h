#pragma once

#include "engine/puppet/balance_behaviour.h"
#include "engine/tween/tween.h"
#include "game/prelude.h"

namespace quellor {

/// The base of the setters that change a weight of each muscle when enabled: at once, or over `duration`.
class PuppetMuscleSetter : public Component {
public:
    Ref<Puppet> puppet;
    float duration = 0;
};

class SetPuppetLimbPinWeight : public PuppetMuscleSetter {
public:
    List<Ref<Rigidbody>> limbs;
    float pinWeight = 0;
    float allOtherLimbsPinWeight = 0;

    void setPinWeight(Muscle& muscle, float weight) const;

protected:
    void OnEnable() override;
};

class SetPuppetLimbMappingWeight : public PuppetMuscleSetter {
public:
    List<Ref<Rigidbody>> limbs;
    float mappingWeight = 0;
    float allOtherLimbsMappingWeight = 0;
    bool setAllOtherLimbs = true;

    void setMappingWeight(Muscle& muscle, float weight) const;

protected:
    void OnEnable() override;
};

class SetPuppetRigMuscleWeight : public PuppetMuscleSetter {
public:
    float muscleWeight = 0;

    void setMuscleWeight(Muscle& muscle, float weight) const;

protected:
    void OnEnable() override;
};

/// The base of the setters that change a value of the whole puppet when enabled.
class PuppetValueSetter : public Component {
public:
    Ref<Puppet> puppet;
    float duration = 0.5f;
};

class SetPuppetRigMappingWeight : public PuppetValueSetter {
public:
    float mappingWeight = 0;

    /// At once.
    void setMappingWeight(float weight) { puppet->mappingWeight = mappingWeight = weight; }

protected:
    void OnEnable() override;
};

class SetPuppetPinWeight : public PuppetValueSetter {
public:
    float pinWeight = 0;
    bool killTweenWhenDisabled = false;
    Tween tween;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

class SetPuppetBehaviorMuscleSpring : public PuppetValueSetter {
public:
    float muscleSpring = 0;

protected:
    void OnEnable() override { tween::value(puppet, puppet->muscleSpring, muscleSpring, duration); }
};

/// Acts once, at its start.
class SetPuppetRigMode : public Component {
public:
    Ref<Puppet> puppet;
    PuppetMode mode = PuppetMode::Active;

protected:
    void OnStart() override { puppet->mode = mode; }
};

/// Acts once, at its start.
class SetPuppetRigState : public Component {
public:
    Ref<Puppet> puppet;
    PuppetState state = PuppetState::Alive;

protected:
    void OnStart() override { puppet->state = state; }
};

class SetBalanceBehaviourState : public Component {
public:
    PuppetBehaviourState state = PuppetBehaviourState::Puppet;
    Ref<BalanceBehaviour> balanceBehaviour;

protected:
    void OnEnable() override { balanceBehaviour->setState(state); }
};

/// Fades the puppet's mapping weight, once, a while after its start.
class FadeInPuppetMappingWeight : public Component {
public:
    Ref<Puppet> puppetRig;
    float mappingWeight = 1;
    float duration = 1;
    float delay = 0.5f;

protected:
    void OnStart() override;
};

/// Keeps a copy of the balance behaviour's state, for a designer to watch.
class MonitorPuppetBehaviorState : public Component {
public:
    Ref<BalanceBehaviour> puppetBehavior;
    PuppetBehaviourState state = PuppetBehaviourState::Puppet;

protected:
    void OnUpdate() override { state = puppetBehavior->state(); }
};

/// As a puppet's `initConfig`, lets it follow the animation at first, and hands it to physics after a delay.
class PuppetRigInitializationConfig : public PuppetStartHook {
public:
    bool switchToActiveOnInitialize = false;
    float initialDelayToSwitchToActive = 0;
    float fadeInMappingWeightDuration = 0;

    void initialize(Puppet& puppet) override;

private:
    Routine doSwitchToActive(Ref<Puppet> puppet, float mappingWeight);
};

}  // namespace quellor
