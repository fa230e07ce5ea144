/*
 * Turns a pose towards a point in two passes, first the spine, then the neck and head, each
 * closing a share of the angle that is left. Bone rotations stay in their parents' spaces, while
 * angles are measured on a copy in character space.
 */
#include "engine/animation/look_at.h"

#include <initializer_list>

namespace engine {
namespace {

using enum HumanBone;

constexpr float EYES_SHARE = 0.2f;

/// Shares `share` of the face's turn onto `direction` evenly among the bones.
void turnFace(HumanPose& pose, std::initializer_list<HumanBone> bones, Vec3 direction, float share) {
    const HumanPose before = toCharacterSpace(pose);
    const Quat whole = fromToRotation(before.rotations[Head] * FORWARD, direction);
    const Quat each = slerp(Quat(), whole, clamp01(share) / float(bones.size()));
    for (HumanBone bone : bones) {
        // The turn is moved into the bone's own space. Children inherit it, so the shares add up:
        // 0.6 over three bones gives 0.2 each.
        pose.rotations[bone] *= glm::conjugate(before.rotations[bone]) * each * before.rotations[bone];
    }
}

}  // namespace

void lookAt(HumanPose& pose, Vec3 point, const LookAtWeights& weights) {
    const HumanPose start = toCharacterSpace(pose);
    const Vec3 facing = start.rotations[Head] * FORWARD;
    const Quat turn = fromToRotation(facing, point - start.positions[Head]);
    const Vec3 direction = rotateTowards(Quat(), turn, 180 * (1 - clamp01(weights.clamp))) * facing;
    if (!isFinite(direction)) return;
    // The second pass measures again, so with shares of 0.5 and 0.5 the face covers 0.75 of the
    // way.
    turnFace(pose, {Spine, Spine1, Spine2}, direction, weights.overall * weights.body);
    turnFace(pose, {Neck, Head}, direction, weights.overall * std::max(weights.head, EYES_SHARE * weights.eyes));
}

}  // namespace engine
