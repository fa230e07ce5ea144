/*
 * Turns a short list of positions and targets into a playable IK goal. OnLoaded makes a progress
 * provider with a pose below it, then for each listed effector a marker and, where no guide point
 * below the step serves it, a new point from the template. Four frames after the start,
 * OnStartRoutine tilts the planes of the single points so that a drag can reach the targets; by
 * then it needs the points initialized and the goal's entries made.
 */
#include "posing/ik/ik_target_pose.h"

#include "game/util/transform_utils.h"
#include "posing/cutscene/guide_cut_scene.h"
#include "posing/ik/ik_multi_guide_point.h"

namespace quellor {
namespace {

constexpr auto DEFAULT_POINT = "levels/common/ik_point";
/// A plane turned further from the camera would make the finger's moves too fast to follow.
constexpr float MAX_TILT = 50;

/// Turns the point's plane as little as it takes to pass through the target, so that a drag can arrive there.
void tiltPlaneThrough(IKGuidePoint& point, Vec3 target) {
    Transform& plane = point.touchPlane->transform();
    // Removing from the forward axis its part along the line to the target leaves a normal square
    // to that line. Forward (0, 0, 1) and a target direction of (0.6, 0, 0.8) give (-0.8, 0, 0.6),
    // a turn of about 53 degrees, which MAX_TILT stops at 50.
    const Vec3 normal = normalized(projectOnPlane(plane.forward(), normalized(target - plane.position())));
    // When the forward axis points straight at the target, nothing is left of it and no direction
    // of turn stands out, so the plane stays as it is.
    if (normal == Vec3()) return;
    const Vec3 position = point.controlPoint->position();
    const Quat rotation = point.controlPoint->rotation();
    const Quat tilted = fromToRotation(plane.forward(), normal) * plane.rotation();
    plane.setRotation(rotateTowards(plane.rotation(), tilted, MAX_TILT));
    // Puts the control point back, in case the turn carried it along with the plane.
    point.controlPoint->setPositionAndRotation(position, rotation);
}

}  // namespace

COMPONENT(IKTargetPose, Component, FIELDS(pose, ik, pointTemplate, goal));

void IKTargetPose::OnLoaded() {
    // A goal that is already set means there is nothing to build.
    if (goal) return;
    if (!ik) ik = find<FullBodyIK>(transform().root(), DEFAULT_SEARCH_DEPTH, true);
    if (!ik) throwError("there is no character to pose");
    if (!pointTemplate) pointTemplate = require<IKGuidePoint>(DEFAULT_POINT);

    const Ref<IKBoneOrientationCache> cache = createGoal();
    for (int i = 0; i < IK_EFFECTOR_COUNT; ++i) {
        if (!pose.entries[i]) continue;
        const auto type = static_cast<IKEffectorType>(i);
        goal->types.push_back(type);
        addMarker(*cache, type, *pose.entries[i]);
        providePoint(type);
    }
}

Ref<IKBoneOrientationCache> IKTargetPose::createGoal() {
    goal = createObject(ik->name(), get<GuideCutScene>()->progressProvider->transform())->add<IKProgressProvider>();
    // The cache has to stand below the goal, because the provider searches for it from its own
    // object.
    auto cache = createObject("Pose", goal->transform())->add<IKBoneOrientationCache>();
    cache->ik = ik;
    return cache;
}

void IKTargetPose::addMarker(IKBoneOrientationCache& cache, IKEffectorType type, const IKPose::Entry& entry) const {
    if (!entry.position && !entry.target) throwError("{} needs a position or a target", type);
    const auto marker = createObject(formatText("{}", type), cache.transform())->add<IKBoneOrientation>();
    marker->type = type;
    // A target wins over a position. The position is in the character's space: for an unturned,
    // unscaled character at (1, 0, 0), (2, 0, 0) becomes (3, 0, 0).
    marker->transform().setPositionAndRotation(
        entry.target ? entry.target->position() : ik->transform().transformPoint(*entry.position),
        ik->transform().rotation());
}

Ref<IKGuidePoint> IKTargetPose::findPoint(IKEffectorType type) const {
    for (const Ref<IKGuidePoint>& point : findAll<IKGuidePoint>(this, DEFAULT_SEARCH_DEPTH, true)) {
        // A point without a character fits too; providePoint then claims it by setting its `ik`.
        if (point->effectorType == type && (!point->ik || point->ik == ik)) return point;
    }
    return {};
}

void IKTargetPose::providePoint(IKEffectorType type) const {
    for (const auto& shared : findAll<IKMultiGuidePoint>(this, DEFAULT_SEARCH_DEPTH, true)) {
        // A shared handle already moves this effector, and a second point would compete with it.
        if (shared->ik == ik && shared->effectorTypes.contains(type)) return;
    }
    Ref<IKGuidePoint> point = findPoint(type);
    if (!point) {
        point = instantiate(pointTemplate, transform());
        point->object().setName(formatText("{}", type));
        point->effectorType = type;
    }
    point->ik = ik;
}

Routine IKTargetPose::OnStartRoutine() {
    // The points stand on their limbs, and the goal knows its markers, by then.
    co_await frames(4);
    for (const auto& entry : goal->orientationProgreses) {
        const Ref<IKGuidePoint> point = findPoint(entry->orientation->type);
        // Effectors served by a shared handle may have no single point, and are passed over here.
        if (point && point->initialized) tiltPlaneThrough(*point, entry->getTargetPosition());
    }
}

}  // namespace quellor
