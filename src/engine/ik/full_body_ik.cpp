/*
 * Turns weighted targets in world space into goals for a solver that keeps no state, and writes
 * the pose it returns to the bones. Each solve sets up the effectors if needed, gathers the goals,
 * then poses the body, or puts the animated pose back once the last weight is gone. After that,
 * unposed effectors without weight move onto their bones, ready to pull from there. A head
 * effector registers itself with its body and adds one more goal.
 */
#include "engine/ik/full_body_ik.h"

#include "engine/animation/animator.h"
#include "engine/assets/registration.h"

namespace engine {
namespace {

bool hasWeight(const IKGoal& goal) {
    return goal.positionWeight > 0 || goal.rotationWeight > 0;
}

}  // namespace

ENUM(IKChainType, LeftArm, RightArm, LeftLeg, RightLeg);
RECORD(IKChain, FIELDS(reach, pull));
COMPONENT(FullBodyIK, Component,
          FIELDS(pose, weight, body, leftArm, rightArm, leftLeg, rightLeg, maintainHeadRotation, plantFeet),
          ACTIONS(setWeight, solve));
COMPONENT(IKHeadEffector, Component, FIELDS(ik, positionWeight, startOnHead));

void IKEffector::pinToBone(float newPositionWeight, float newRotationWeight) {
    position = bone->position();
    rotation = bone->rotation();
    positionWeight = clamp01(newPositionWeight);
    rotationWeight = clamp01(newRotationWeight);
    // Counts as a write, so the effector stays at this place in the world when the character moves
    // on.
    carriesPosition = carriesRotation = false;
}

void IKEffector::start(const IKPose::Entry& entry, const Transform& character) {
    // Must come before the weights are set: at weight 0 it fills `local` from the bone, so an
    // entry with only a position keeps the bone's rotation.
    rideOnBone(character);
    local = {entry.position.value_or(local.position), entry.rotation.value_or(local.rotation)};
    isPosed = entry.position || entry.rotation;
    target = entry.target;
    positionWeight = entry.positionWeight.value_or(entry.position || entry.target ? 1 : 0);
    rotationWeight = entry.rotationWeight.value_or(entry.rotation ? 1 : 0);
    follow(character);
}

void IKEffector::follow(const Transform& character) {
    // A value other than the last one given was written by someone, and the flag then stays down.
    // With `local.position` (0, 1, 0) and an unturned character moved to x = 2, an untouched
    // effector goes to (2, 1, 0), while one set to (5, 1, 0) stays there.
    carriesPosition &= position == given.position;
    carriesRotation &= rotation == given.rotation;
    if (carriesPosition) position = given.position = character.transformPoint(local.position);
    if (carriesRotation) rotation = given.rotation = character.rotation() * local.rotation;
    if (!target) return;
    position = target->position();
    rotation = target->rotation();
}

void IKEffector::rideOnBone(const Transform& character) {
    if (isPosed) return;
    // Stops once there is weight, so the effector then holds the bone's last place relative to the
    // character.
    if (carriesPosition && positionWeight <= 0) local.position = character.inverseTransformPoint(bone->position());
    if (carriesRotation && rotationWeight <= 0)
        local.rotation = glm::conjugate(character.rotation()) * bone->rotation();
    follow(character);
}

void FullBodyIK::bindBones() {
    bones = requireHumanBones(transform());
    rest = readPose(bones);
    solver = BodySolver(rest);
    isPrepared = false;
}

void FullBodyIK::prepare() {
    if (isPrepared) return;
    if (!bones[HumanBone::Hips]) bindBones();
    // Has to follow `bindBones`, which clears it.
    isPrepared = true;
    for (int i = 0; i < IK_EFFECTOR_COUNT; ++i) {
        effectors[i] = {};
        effectors[i].bone = bones[IK_EFFECTOR_BONES[i]];
        effectors[i].start(pose.entries[i].value_or(IKPose::Entry()), transform());
    }
}

IKEffector& FullBodyIK::effector(IKEffectorType type) {
    prepare();
    return effectors.at(size_t(type));
}

IKChain& FullBodyIK::chain(IKChainType type) {
    return *std::array{&leftArm, &rightArm, &leftLeg, &rightLeg}.at(size_t(type));
}

IKChain& FullBodyIK::chain(IKEffectorType type) {
    // In the order of `IKEffectorType`: LeftShoulder is 1 and LeftHand is 5, and both give
    // `leftArm`.
    return *std::array{&body, &leftArm, &rightArm, &leftLeg, &rightLeg, &leftArm, &rightArm, &leftLeg, &rightLeg}.at(
        size_t(type));
}

Ref<Transform> FullBodyIK::bone(HumanBone which) {
    prepare();
    return bones.at(size_t(which));
}

IKGoals FullBodyIK::gatherGoals() {
    const Transform& space = *bones[HumanBone::Hips]->parent();
    const Quat toSpace = glm::conjugate(space.rotation());
    const float overall = clamp01(weight);
    const auto localGoal = [&](const IKGoal& goal) {
        if (!hasWeight(goal)) return IKGoal();
        // The weights multiply: an effector at 0.8 under an overall 0.5 counts 0.4.
        return IKGoal{space.inverseTransformPoint(goal.position), toSpace * goal.rotation,
                      clamp01(goal.positionWeight) * overall, clamp01(goal.rotationWeight) * overall};
    };

    IKGoals goals{.limbs = {leftArm, rightArm, leftLeg, rightLeg},
                  .body = body,
                  .maintainHeadRotation = maintainHeadRotation,
                  .plantFeet = plantFeet};
    for (int i = 0; i < IK_EFFECTOR_COUNT; ++i) {
        // Brings the effector up to date with the character and its target before it is read.
        effectors[i].follow(transform());
        goals.effectors[i] = localGoal(effectors[i]);
    }
    if (headEffector && headEffector->isPulling()) {
        goals.head = localGoal({headEffector->transform().position(), Quat(), headEffector->positionWeight});
    }
    return goals;
}

void FullBodyIK::solve() {
    prepare();
    if (!animator) animator = get<Animator>();
    const IKGoals goals = gatherGoals();
    const auto animated = [&] { return animator ? animator->humanPose().value_or(rest) : rest; };
    // The overall weight is already in these goals, so at 0 the body counts as having none.
    if (hasWeight(goals.head) || std::ranges::any_of(goals.effectors, hasWeight)) {
        solved = solver.solve(animated(), goals);
        writePose(bones, *solved);
    } else if (solved) {
        // Happens once; further solves without goals leave the bones alone.
        solved.reset();
        writePose(bones, animated());
    }
    for (IKEffector& each : effectors) each.rideOnBone(transform());
    if (headEffector) headEffector->rideOn(*bones[HumanBone::Head]);
}

void FullBodyIK::OnEnable() {
    prepare();
    if (animator) animator->releasePose();
}

void FullBodyIK::OnDisable() {
    // `solved` is kept, so a solve without goals after enabling again still restores the animated
    // pose.
    if (animator && solved) animator->holdPose(*solved);
}

void IKHeadEffector::OnEnable() {
    for (Ref<Transform> at = transform(); at && !ik; at = at->parent()) ik = at->get<FullBodyIK>();
    // The last head effector enabled replaces an earlier one.
    ik->headEffector = this;
    rideOn(*ik->bone(HumanBone::Head));
}

bool IKHeadEffector::isPulling() {
    // Compares local positions, so a moving parent does not start the pull. Once `startOnHead`
    // drops here, the object no longer rides.
    if (riddenPosition && *riddenPosition != transform().localPosition()) startOnHead = false;
    return !startOnHead && isActiveAndEnabled();
}

void IKHeadEffector::rideOn(const Transform& head) {
    if (isPulling() || !startOnHead) return;
    transform().setPosition(head.position());
    // Read back after the move, so that the exact comparison sees the value as stored.
    riddenPosition = transform().localPosition();
}

}  // namespace engine
