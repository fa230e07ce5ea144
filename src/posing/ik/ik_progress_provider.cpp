/*
 * Measures how far chosen effectors still are from the markers of a stored pose, as a share that
 * shrinks towards 0. OnStartRoutine waits for the start pose, then makes an entry for each marker
 * of a counted type, and each entry fixes its reference distance at that moment. getProgress
 * averages the entries, while guide points can fetch single ones through findOrientationProgress
 * to read or autocomplete them. When measuring relative to the body, a helper object copies the
 * body bone's pose, so that a limb carried along with the body makes no progress by that alone.
 */
#include "posing/ik/ik_progress_provider.h"

#include "engine/tween/tween.h"
#include "game/util/transform_utils.h"
#include "posing/progress/composite_progress_providers.h"

namespace quellor {
namespace {

/// Without it, a limb that starts on its marker would count as unsolved at the slightest move.
constexpr float MIN_REFERENCE_DISTANCE = 0.5f;

}  // namespace

COMPONENT(IKProgressProvider, ProgressProvider,
          FIELDS(types, measureOrientationRelativeToBody, autoAssignToParentCompositeProvider, measureUsingEffectors),
          ACTIONS(autocomplete));

void IKProgressProvider::OrientationProgress::start() {
    float distance = distanceToTarget();
    if (measureRelativetoPivot) {
        // Keeps the target in the space of the body marker. The reference is then the target's
        // distance from that marker, not from the limb: a local position of (3, 4, 0) gives 5.
        localPositionDeltaToRelativePivotOrientation =
            relativePivotOrientation->transform().inverseTransformPoint(getTargetPosition());
        distance = glm::length(localPositionDeltaToRelativePivotOrientation);
    }
    // A limb that starts 0.1 from its marker is measured against 0.5, and so reads 0.2 from the
    // beginning.
    originalPositionDelta = std::max(distance, MIN_REFERENCE_DISTANCE);
}

float IKProgressProvider::OrientationProgress::distanceToTarget() const {
    const Vec3 from = measureUsingEffector ? orientation->effector->position : boneTransform->position();
    return glm::distance(getTargetPosition(), from);
}

float IKProgressProvider::OrientationProgress::getProgress() {
    if (measureRelativetoPivot) {
        // The stored offset is applied to the body's copied pose, so the target moves and turns
        // with the body.
        const Vec3 target = relativePivotTransform->transformPoint(localPositionDeltaToRelativePivotOrientation);
        return glm::distance(target, boneTransform->position()) / originalPositionDelta;
    }
    lastProgressDistanceToTarget = distanceToTarget();
    // With a reference of 2, a distance of 0.5 reads 0.25, and a distance of 3 is held at 1.
    return clamp01(lastProgressDistanceToTarget / originalPositionDelta);
}

void IKProgressProvider::OrientationProgress::autocomplete(float duration) const {
    IKEffector& effector = *orientation->effector;
    // The end values are taken now, so a marker that moves during the glide is not followed.
    tween::value(effector, effector.position, getTargetPosition(), duration);
    tween::value(
        effector, [&effector] { return toEuler(effector.rotation); },
        [&effector](Vec3 angles) { effector.rotation = euler(angles); }, orientation->transform().eulerAngles(),
        duration);
}

void IKProgressProvider::OnCreate() {
    // With this flag set, a composite provider must stand above this object.
    if (autoAssignToParentCompositeProvider) findParent<CompositeProgressProvider>(this)->addProvider(this);
}

Routine IKProgressProvider::OnStartRoutine() {
    orientationCache = find<IKBoneOrientationCache>(this);
    // The guide points have settled on the start pose by then.
    co_await frames(2);
    co_await endOfFrame();
    co_await endOfFrame();
    if (!orientationCache) co_return;
    const List<Ref<IKBoneOrientation>> markers = findAll<IKBoneOrientation>(orientationCache);
    // Must come before the entries are made: each one copies the body marker and the helper, and
    // reads the marker in start().
    findBodyPivot(markers);
    for (const Ref<IKBoneOrientation>& marker : markers) {
        if (types.contains(marker->type)) addEntry(marker);
    }
}

void IKProgressProvider::findBodyPivot(const List<Ref<IKBoneOrientation>>& markers) {
    for (const Ref<IKBoneOrientation>& marker : markers) {
        // With several Body markers, the last one wins.
        if (marker->type == IKEffectorType::Body) cachedBodyOrientation = marker;
    }
    if (measureOrientationRelativeToBody && cachedBodyOrientation) {
        bodyBoneTransform = createObject("Body Bone Followed", transform())->transform();
    }
}

void IKProgressProvider::addEntry(const Ref<IKBoneOrientation>& marker) {
    auto entry = std::make_unique<OrientationProgress>();
    entry->orientation = marker;
    entry->measureUsingEffector = measureUsingEffectors;
    entry->boneTransform = orientationCache->ik->effector(marker->type).bone;
    entry->measureRelativetoPivot = measureOrientationRelativeToBody;
    entry->relativePivotOrientation = cachedBodyOrientation;
    entry->relativePivotTransform = bodyBoneTransform;
    // Measures at once, so every field above has to be set by now.
    entry->start();
    orientationProgreses.push_back(std::move(entry));
}

float IKProgressProvider::getProgress() {
    // Brings the helper up to date before any entry is read. An entry read directly uses the pose
    // copied here last.
    if (bodyBoneTransform) {
        const Transform& body = *cachedBodyOrientation->bone;
        bodyBoneTransform->setPositionAndRotation(body.position(), body.rotation());
    }
    if (orientationProgreses.empty()) return 1;
    float sum = 0;
    for (const auto& entry : orientationProgreses) sum += entry->getProgress();
    return lastProgress = sum / orientationProgreses.count();
}

void IKProgressProvider::autocomplete(float duration) {
    for (const auto& entry : orientationProgreses) entry->autocomplete(duration);
}

Ref<IKProgressProvider::OrientationProgress> IKProgressProvider::findOrientationProgress(IKEffectorType type) const {
    for (const auto& entry : orientationProgreses) {
        // The first match is returned, and this provider goes on owning it.
        if (entry->orientation->type == type) return entry.get();
    }
    return {};
}

Ref<IKProgressProvider::OrientationProgress> findBestOrientationProgress(
    const List<Ref<IKProgressProvider::OrientationProgress>>& entries) {
    Ref<IKProgressProvider::OrientationProgress> best;
    float bound = 1;
    for (const auto& entry : entries) {
        const float progress = entry->getProgress();
        // Equal values pass, so an entry that reads exactly 1 still counts. Of 0.4, 0.7 and 0.4,
        // the third is returned.
        if (progress > bound) continue;
        best = entry;
        bound = progress;
    }
    return best;
}

}  // namespace quellor
