#pragma once

#include <memory>

#include "engine/puppet/muscle.h"

namespace engine {

class Animator;
class Puppet;
class Ragdoll;

enum class PuppetMode {
    Active,     ///< Physics moves the limbs.
    Kinematic,  ///< The limbs follow the animation exactly, and push what they meet.
    Disabled,   ///< The same, but they touch nothing.
};

enum class PuppetState {
    Alive,
    Dead,    ///< Limp, whatever its weights.
    Frozen,  ///< Limp until it lies still, and from then on fixed.
};

/// The base of a component that sets a puppet up, before the puppet's own start.
class PuppetStartHook : public Component {
public:
    virtual void initialize(Puppet& puppet) = 0;
};

/// A ragdoll that tries to follow an animated character, which in turn shows the ragdoll's pose. Switched off, it
/// leaves the character and the limbs where they are. Put it on an object beside the character:
///
///     Girl: {template: characters/woman}
///     Puppet: {components: [Puppet: {pinWeight: 0.4}]}
///
/// Its muscles are its children Hips, Chest, Head, and Left or Right with Arm, ForeArm, Hand, UpLeg, Leg and Foot. It
/// makes those that are missing, and sets their masses, drags, colliders and joints. characters/puppet lists them all,
/// so that a level can refer to them and add to them.
class Puppet : public Component {
public:
    Ref<Animator> targetAnimator;  ///< Unset, the first on or below its parent.
    PuppetMode mode = PuppetMode::Active;
    PuppetState state = PuppetState::Alive;
    /// How far the character shows the ragdoll's pose rather than the animation, 0..1.
    float mappingWeight = 1;
    /// How firmly each limb is drawn to its animated place in the world, 0..1. Around 0.4 the figure stands but is
    /// easily bent; below 0.2 it sags to the floor.
    float pinWeight = 1;
    /// How firmly the joints hold their animated angles, 0..1: 0 is a rag, 1 a stiff toy.
    float muscleWeight = 1;
    float muscleSpring = 100;  ///< The joints' stiffness at full muscle weight.
    Ref<PuppetStartHook> initConfig;

    Puppet();
    ~Puppet() override;

    /// In the order above, without those that were removed.
    List<Ref<Muscle>> muscles();

protected:
    void OnLoaded() override;
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnPhase(Phase phase) override;
    void OnDisable() override;

private:
    friend class BalanceBehaviour;

    /// Built on first use, since others may ask for the muscles before this component's hooks have run.
    Ragdoll& ragdoll();
    void findTarget();
    void driveMuscles();
    void showPose();

    std::unique_ptr<Ragdoll> built;
    bool hasReadPose = false;
    bool isHoldingPose = false;
    float presence = 0;  ///< Falls from 1 to 0 as physics hands the body back to the animation.
    float secondsStill = 0;
    float balancePin = 1;  ///< What the balance behaviour leaves of the weights.
    float balanceMuscle = 1;
};

}  // namespace engine
