/*
 * Moves several effectors with one control point, each at the offset from it that was measured on
 * the start pose. Two frames in, doPoseToAnimation pins the effectors and records the offsets. A
 * drag then passes from handleTouchMoved through syncEffectorsWithControlPoint to the effectors,
 * and a check at the end of the frame moves the control point when a bone lags too far behind.
 * Autocompletion turns the direction round: progress entries glide the effectors, and the control
 * point follows the first one. `effectors` and `offsets` share one index.
 */
#include "posing/ik/ik_multi_guide_point.h"

#include "game/flow/level.h"
#include "game/util/transform_utils.h"
#include "posing/ik/ik_cut_scene.h"

namespace quellor {

COMPONENT(IKMultiGuidePoint, GuidePoint,
          FIELDS(ik, effectorTypes, positionWeight, rotationWeight, setRotationWeight, maxEffectorToBoneDistance,
                 snapToXAxis, snapToZAxis, ignoreAxisX, ignoreAxisY, boundaryRadius, snapEffectorOrientationToAnimation,
                 progressEase),
          ACTIONS(syncEffectorsWithControlPoint, syncControlPointWithEffector));

void IKMultiGuidePoint::OnStart() {
    GuidePoint::OnStart();
    if (effectorTypes.empty()) throwError("A multi-effector guide point needs at least one effector type");
    for (const IKEffectorType type : effectorTypes) effectors.push_back(ik->effector(type));
    start(doPoseToAnimation());
    start(doFindProgressOrientations());
}

Routine IKMultiGuidePoint::doPoseToAnimation() {
    co_await frames(2);
    co_await endOfFrame();
    initialized = true;
    Vec3 center;
    // The center is the mean of the bones. With bones and pinned effectors at x = 1 and 3 it is 2,
    // and the offsets are -1 and 1.
    for (const Ref<IKEffector>& effector : effectors) center += effector->bone->position() / float(effectors.count());
    offsets.clear();
    for (const Ref<IKEffector>& effector : effectors) {
        if (!setRotationWeight) rotationWeight = effector->rotationWeight;
        effector->pinToBone(positionWeight, rotationWeight);
        offsets.push_back(effector->position - center);
    }
    if (snapEffectorOrientationToAnimation) {
        // The offsets stay measured from the true center, so an axis set to 0 shifts the whole
        // group: the effectors at x = 1 and 3 go to -1 and 1 in the sync below.
        const Vec3 position(snapToXAxis ? 0 : center.x, center.y, snapToZAxis ? 0 : center.z);
        transform().setPosition(position);
        controlPoint->setPosition(position);
    }
    originalPosition = controlPoint->position();
    syncEffectorsWithControlPoint();
}

Routine IKMultiGuidePoint::doFindProgressOrientations() {
    co_await frames(2);
    // The goals make their entries after two frames and two ends of frame. The third wait lets a
    // goal that started together with this point finish first.
    for (int i = 0; i < 3; ++i) co_await endOfFrame();
    if (!allowGreenCircleHints) co_return;
    const Ref<IKCutScene> step = find<IKCutScene>(findLevelParent(this));
    if (!step || !step->progressProvider) co_return;

    for (const IKEffectorType type : effectorTypes) {
        for (const Ref<IKProgressProvider>& goal : findAll<IKProgressProvider>(step->progressProvider)) {
            auto& entries = orientationProgresses.emplace_back();
            const Ref<OrientationProgress> entry = goal->findOrientationProgress(type);
            // Another character's goal may count the same effector type, so only entries for this
            // point's own solver are taken. The entry is tested first because a goal without a
            // cache has none.
            if (entry && goal->orientationCache->ik == ik) entries.push_back(entry);
        }
    }
}

void IKMultiGuidePoint::syncEffectorsWithControlPoint() {
    if (!initialized) return;
    for (int i = 0; i < effectors.count(); ++i) {
        const Vec3 present = effectors[i]->position - controlPoint->position();
        // An ignored axis takes the effector's present offset, which leaves that coordinate
        // unchanged: an effector at x = 5 and a control point at 2 give 3, and 2 + 3 is 5 again.
        const Vec3 offset = glm::mix(offsets[i], present, glm::bvec3(ignoreAxisX, ignoreAxisY, false));
        syncEffectorWithControlPoint(*effectors[i], offset);
        start(snapEffectorToBone(effectors[i], offset));
    }
}

void IKMultiGuidePoint::syncEffectorWithControlPoint(IKEffector& effector, Vec3 offset) {
    effector.position = controlPoint->position() + offset;
}

void IKMultiGuidePoint::syncControlPointWithEffector() {
    if (initialized) controlPoint->setPosition(effectors.front()->position - offsets.front());
}

Routine IKMultiGuidePoint::snapEffectorToBone(Ref<IKEffector> effector, Vec3 offset) {
    // The solver has moved the bone only by the end of the frame.
    co_await endOfFrame();
    const Vec3 bone = effector->bone->position();
    if (!isTouchDown || glm::distance(controlPoint->position(), bone - offset) <= maxEffectorToBoneDistance) co_return;
    controlPoint->setPosition(bone + normalized(worldTouchPosition - bone) * maxEffectorToBoneDistance);
}

void IKMultiGuidePoint::handleTouchMoved(Vec3 worldPosition, Vec3 touchDelta) {
    GuidePoint::handleTouchMoved(worldPosition, touchDelta);
    // Done before the effectors are synced, so that they follow the corrected place.
    if (snapToXAxis || snapToZAxis) TransformUtils::set(controlPoint).localZ(0);
    if (!isTouchDown || !initialized || autocompleted) return;
    worldTouchPosition = worldPosition;
    syncEffectorsWithControlPoint();
}

Vec3 IKMultiGuidePoint::snapToBounds(Vec3 position) {
    return boundaryRadius > 0 ? originalPosition + clampLength(position - originalPosition, boundaryRadius) : position;
}

void IKMultiGuidePoint::OnUpdate() {
    if (autocompleted) syncControlPointWithEffector();
}

void IKMultiGuidePoint::OnFixedUpdate() {
    GuidePoint::OnFixedUpdate();
    // A control point with a rigid body can move without a touch, so the effectors follow at each
    // physics step. After autocompletion starts this must stop, or it would overwrite the gliding
    // positions.
    if (controlPointRb && !autocompleted) syncEffectorsWithControlPoint();
}

float IKMultiGuidePoint::getProgress() {
    // Starting at 1 caps entries that read higher and gives 1 when there are none. Entries of 0.4
    // and 0.7 give 0.4.
    float best = 1;
    for (const auto& entries : orientationProgresses) {
        for (const Ref<OrientationProgress>& entry : entries) best = std::min(best, entry->getProgress());
    }
    return progressEase == Ease::Linear ? best : eased(progressEase, best);
}

bool IKMultiGuidePoint::autocomplete(float duration) {
    // The flag is set even if nothing can glide, so a later call returns false at once. The result
    // tells whether at least one effector was set gliding.
    if (!allowAutocomplete || autocompleted) return false;
    autocompleted = true;
    bool isGliding = false;
    for (const auto& entries : orientationProgresses) {
        const Ref<OrientationProgress> best = findBestOrientationProgress(entries);
        if (!best) continue;
        best->autocomplete(duration);
        isGliding = true;
    }
    return isGliding;
}

}  // namespace quellor
