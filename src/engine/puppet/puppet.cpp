/*
 * Runs a puppet's frame and physics work over a Ragdoll. The physics phase picks how the limbs
 * move, the tweens phase gives the bones their animated pose back, and the puppet phase reads that
 * pose and lays the ragdoll's over it. `hasReadPose` ties them together: no limb is driven until
 * the puppet phase has run once since switching on, and that first run snaps the limbs to the
 * bones.
 */
#include "engine/puppet/puppet.h"

#include "engine/animation/animator.h"
#include "engine/assets/registration.h"
#include "engine/puppet/ragdoll.h"

namespace engine {

ENUM(PuppetMode, Active, Kinematic, Disabled);
ENUM(PuppetState, Alive, Dead, Frozen);
COMPONENT(Muscle, Rigidbody, FIELDS(pinWeight, mappingWeight, muscleWeight));
COMPONENT(PuppetStartHook, Component);
COMPONENT(Puppet, Component,
          FIELDS(targetAnimator, mode, state, mappingWeight, pinWeight, muscleWeight, muscleSpring, initConfig));

namespace {

constexpr float HAND_BACK_SECONDS = 0.2f;
constexpr float FREEZE_SECONDS = 0.3f;

}  // namespace

Puppet::Puppet() {
    for (Phase phase : {Phase::Physics, Phase::Tweens, Phase::Puppet}) joinPhase(phase);
}

Puppet::~Puppet() = default;

List<Ref<Muscle>> Puppet::muscles() {
    return ragdoll().muscles();
}

void Puppet::OnLoaded() {
    findTarget();
    if (targetAnimator) requireHumanBones(targetAnimator->transform());
}

void Puppet::OnCreate() {
    ragdoll();
}

void Puppet::OnEnable() {
    if (std::exchange(isHoldingPose, false) && targetAnimator) targetAnimator->releasePose();
}

void Puppet::OnStart() {
    if (initConfig) initConfig->initialize(*this);
}

void Puppet::OnPhase(Phase phase) {
    // Waiting for the start lets initConfig set the puppet up before its weights are used.
    if (!built || !hasStarted() || !built->target.isWhole()) return;
    if (phase == Phase::Physics && hasReadPose) driveMuscles();
    if (phase == Phase::Tweens) built->target.restore();
    if (phase == Phase::Puppet) showPose();
}

void Puppet::OnDisable() {
    hasReadPose = false;
    if (!built) return;
    built->hold();
    const std::optional<HumanPose> pose = built->target.overwritten();
    isHoldingPose = pose && targetAnimator;
    if (isHoldingPose) targetAnimator->holdPose(*pose);
}

Ragdoll& Puppet::ragdoll() {
    if (built) return *built;
    findTarget();
    if (!targetAnimator) throwError("there is no animated character beside the puppet");
    built = std::make_unique<Ragdoll>(transform(), targetAnimator->transform());
    return *built;
}

void Puppet::findTarget() {
    const Ref<Transform> parent = transform().parent();
    (parent ? parent->object() : object()).visitTree([&](const Object& candidate) {
        if (!targetAnimator) targetAnimator = candidate.get<Animator>();
    });
}

void Puppet::driveMuscles() {
    built->target.advance(Time::FIXED_DELTA);
    const bool isFreezing = state == PuppetState::Frozen && presence == 1 && built->isStill();
    secondsStill = isFreezing ? secondsStill + Time::FIXED_DELTA : 0;
    // Tested before the state, so a dead or frozen puppet follows the animation too, once the fade
    // out of Active has ended.
    if (presence == 0) {
        built->follow(mode != PuppetMode::Disabled);
    } else if (secondsStill > FREEZE_SECONDS) {
        // hold zeroes the velocities, so isStill stays true and the timer stays past its limit
        // until the state or mode changes.
        built->hold();
    } else if (state == PuppetState::Alive) {
        built->simulate(pinWeight * balancePin, muscleWeight * balanceMuscle, muscleSpring);
    } else {
        built->simulate(0, 0, 0);
    }
}

void Puppet::showPose() {
    const bool isFirst = !std::exchange(hasReadPose, true);
    const bool isActive = mode == PuppetMode::Active;
    // Leaving Active fades at 5 per second: a frame of 0.05 s takes off 0.25. The first run goes
    // straight to 1 or 0.
    presence = isActive ? 1 : isFirst ? 0 : moveTowards(presence, 0, Time::delta() / HAND_BACK_SECONDS);
    if (isFirst) {
        built->snapToBones();
    } else if (state == PuppetState::Alive || !isActive) {
        // Skipped while an active puppet is dead or frozen, which keeps the last pose that was
        // read.
        built->target.read(Time::delta());
    }
    built->show(mappingWeight * presence);
}

}  // namespace engine
