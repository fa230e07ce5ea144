/*
 * Links a draggable control point to one effector of an IK character. Normally the control point
 * leads: dragging it moves the effector, and at the end of the frame it is pulled back if it has
 * run too far from the solved bone. After release it can return to the bone, and once
 * autocompleted the roles swap and it follows the effector. `initialized` gates most of this and
 * is set only after the start-up routine has waited for the pose. Progress and target come from
 * entries found in the current step's goals.
 */
#include "posing/ik/ik_guide_point.h"

#include "game/flow/player_skill_tracker.h"
#include "game/switches/feature_flags.h"
#include "game/util/transform_utils.h"
#include "posing/ik/ik_cut_scene.h"
#include "posing/progress/geometric_progress_providers.h"

namespace quellor {
namespace {

constexpr float SNAP_BACK_SECONDS = 0.5f;
constexpr float INITIAL_SNAP_BACK_SECONDS = 0.25f;
constexpr float FULL_SPEED_SCALE = 0.9f;
constexpr float BODY_MOVEMENT_SCALE = 0.7f;
constexpr float LARGE_TOUCH_RADIUS = 1;
constexpr float EASY_DISTANCE = 1.5f;
constexpr float FAR_AWAY = 100;

}  // namespace

COMPONENT(IKGuidePoint, GuidePoint,
          FIELDS(ik, effectorType, positionWeight, rotationWeight, positionOffset, rotationOffset,
                 effectorPositionOffset, maxEffectorToBoneDistance, boundaryRadius, snapEffectorOrientationToAnimation,
                 snapEffectorRotationToAnimation, syncEffectorWithControlPointOnUpdate, touchDistanceToPointToMove,
                 progresProvider, progressEase, snapToSolutionOnAutocomplete, ignoreOriginalPositionY,
                 maxDistanceToTargetToPerformProgressEasing, allowSnapControlPointBackToBoneOnTouchUp,
                 allowSnapControlPointBackEvenWhenSyncUpdate, forceSnapControlPointBackToBoneOnInitialization,
                 forceSnapToBounds),
          ACTIONS(poseToAnimation, refreshProgressOrientations, reset, setBoundaryRadius, setOriginalPosition,
                  moveOriginalPosition, syncEffectorWithControlPoint, syncControlPointWithEffector));

void IKGuidePoint::OnStart() {
    GuidePoint::OnStart();
    // Must precede poseToAnimation(), whose routine reads the bone through this effector.
    effector = ik->effector(effectorType);
    poseToAnimation();
    refreshProgressOrientations();
    slowDownBodyPoint();
    // The switch can only take the permission away; a point authored without it stays without.
    allowSnapControlPointBackToBoneOnTouchUp &= flags().snapControlPointBackToBoneOnTouchUp;
    applyDifficultyAids();
}

void IKGuidePoint::slowDownBodyPoint() {
    // A plane already slower than 0.9 keeps its own scale.
    if (effectorType != IKEffectorType::Body || !touchPlane || touchPlane->movementScale < FULL_SPEED_SCALE) return;
    touchPlane->movementScale = BODY_MOVEMENT_SCALE;
    logInfo("Lower movement scale for Body guide point");
}

void IKGuidePoint::applyDifficultyAids() {
    // Only a point with linear progress is eased, so another authored easing is kept. If the level
    // need not be easy yet, the same change follows after the delay.
    if (flags().easierGame && progressEase == Ease::Linear) {
        if (PlayerSkillTracker::shouldLevelBeEasy()) {
            makeEasy();
        } else {
            start(doForceMakeEasyAfterDelay(PlayerSkillTracker::dynamicDifficultyDelay));
        }
    }
    // Zero means no distance limit, so it is left out: raising it to 1 would introduce a limit
    // instead of widening one.
    const bool hasSmallTouchArea =
        touchDistanceToPointToMove < LARGE_TOUCH_RADIUS && !approximately(touchDistanceToPointToMove, 0.0f);
    if (hasSmallTouchArea && flags().increaseTouchArea) {
        touchDistanceToPointToMove = LARGE_TOUCH_RADIUS;
        logInfo("Increased touch area");
    }
}

void IKGuidePoint::makeEasy() {
    progressEase = Ease::InSine;
    maxDistanceToTargetToPerformProgressEasing = EASY_DISTANCE;
}

Routine IKGuidePoint::doForceMakeEasyAfterDelay(float delay) {
    co_await seconds(delay);
    makeEasy();
}

Routine IKGuidePoint::doPoseToAnimation() {
    co_await frames(2);
    co_await endOfFrame();
    // Must be set before the sync further down, which does nothing until then.
    initialized = true;
    if (snapEffectorOrientationToAnimation) {
        const Vec3 position = bonePosition() + positionOffset;
        transform().setPosition(position);
        controlPoint->setPosition(position);
        if (snapEffectorRotationToAnimation) controlPoint->setRotation(effector->bone->rotation());
    }
    // Serves as the centre of the boundary and as the reference for locking axes while dragging.
    originalPosition = controlPoint->position();
    effector->pinToBone(positionWeight, rotationWeight);
    syncEffectorWithControlPoint();
    if (forceSnapControlPointBackToBoneOnInitialization) start(doSnapControlPointBackToBone(INITIAL_SNAP_BACK_SECONDS));
}

Routine IKGuidePoint::doFindProgressOrientations() {
    // One end of frame later than the goals of its step make their entries.
    co_await frames(2);
    for (int i = 0; i < 3; ++i) co_await endOfFrame();
    if (!allowGreenCircleHints) co_return;
    const Ref<IKCutScene> step = find<IKCutScene>(findLevelParent(this));
    if (!step || !step->progressProvider) co_return;

    // From here on getProgress() reports this provider's value, and autocomplete() declines.
    if (const auto moved = step->progressProvider.as<AccumulatedMovementProgressProvider>()) progresProvider = moved;
    for (const Ref<IKProgressProvider>& goal : findAll<IKProgressProvider>(step->progressProvider)) {
        const Ref<OrientationProgress> entry = goal->findOrientationProgress(effectorType);
        // An effector type alone does not identify a limb when goals concern several characters,
        // so the goal's cache must belong to this one.
        if (entry && goal->orientationCache->ik == ik) orientationProgresses.push_back(entry);
    }
}

Routine IKGuidePoint::doReset() {
    // Suspends dragging and syncing until the routine is done. The old targets are kept for two
    // more frames and then cleared before the search, which would otherwise append duplicates.
    initialized = false;
    autocompleted = false;
    co_await frames(2);
    orientationProgresses.clear();
    refreshProgressOrientations();
    co_await frames(2);
    co_await endOfFrame();
    initialized = true;
}

void IKGuidePoint::syncEffectorWithControlPoint() {
    if (!initialized) return;
    // With the control point at height 1 and an offset of 0.2, the effector goes to 1.2.
    // syncControlPointWithEffector() subtracts the same offset, but leaves the rotation alone.
    effector->position = controlPoint->position() + effectorPositionOffset;
    effector->rotation = controlPoint->rotation() * euler(rotationOffset);
}

void IKGuidePoint::syncControlPointWithEffector() {
    if (initialized) controlPoint->setPosition(effector->position - effectorPositionOffset);
}

void IKGuidePoint::handleTouchToggled(Vec3 worldPosition, bool touchDown) {
    if (touchDown) {
        // Returning before the base call means that a touch too far away never takes hold of the
        // point.
        if (touchDistanceToPointToMove > 0 && getTouchDistanceToControlPoint() > touchDistanceToPointToMove) return;
        // A finger that grabs the point on its way back stops the tween, which would otherwise
        // pull against the drag.
        if (movingToBone && movingToBoneTween) {
            movingToBoneTween.kill();
            movingToBone = false;
        }
    } else if (shouldSnapBackOnTouchUp()) {
        // Set right away although the tween starts only at the end of the frame, so OnUpdate()
        // does not put the point on the bone in between. The test has to come before the base call
        // because it relies on `isTouchDown` still being set.
        movingToBone = true;
        start(doSnapControlPointBackToBone(SNAP_BACK_SECONDS));
    }
    GuidePoint::handleTouchToggled(worldPosition, touchDown);
    // Remembers where the handle was held: with the touch at x = 1.5 and the control point at 2,
    // the difference is 0.5. snapEffectorToBone() adds it back to aim at where the handle would
    // be.
    deltaTouchStartPositionToControlPoint = controlPoint->position() - worldTouchPosition;
}

bool IKGuidePoint::shouldSnapBackOnTouchUp() const {
    return isTouchDown && initialized && !movingToBone && allowSnapControlPointBackToBoneOnTouchUp &&
           (!isSyncingEffectorInUpdate() || allowSnapControlPointBackEvenWhenSyncUpdate);
}

Routine IKGuidePoint::doSnapControlPointBackToBone(float duration) {
    co_await endOfFrame();
    movingToBoneTween =
        tween::move(controlPoint, bonePosition(), duration).ease(Ease::OutCubic).onComplete(this, [this] {
            movingToBone = false;
        });
}

void IKGuidePoint::handleTouchMoved(Vec3 worldPosition, Vec3 touchDelta) {
    GuidePoint::handleTouchMoved(worldPosition, touchDelta);
    if (!isTouchDown || !initialized || autocompleted) return;
    worldTouchPosition = worldPosition;
    syncEffectorWithControlPoint();
    start(snapEffectorToBone());
}

Routine IKGuidePoint::snapEffectorToBone() {
    // The solver has moved the bone only by the end of the frame.
    co_await endOfFrame();
    const Vec3 bone = bonePosition();
    if (!isTouchDown || glm::distance(controlPoint->position(), bone) <= maxEffectorToBoneDistance) co_return;
    // Gives only the direction; the length becomes the permitted maximum. With the bone at the
    // origin, a limit of 1 and the finger's goal at (3, 0, 0), the control point is set to (1, 0,
    // 0) before axis locking.
    const Vec3 towardsFinger = normalized(worldTouchPosition + deltaTouchStartPositionToControlPoint - bone);
    controlPoint->setPosition(touchPlane->lockAxes(bone + towardsFinger * maxEffectorToBoneDistance, originalPosition));
    syncEffectorWithControlPoint();
}

Vec3 IKGuidePoint::snapToBounds(Vec3 position) {
    if (forceSnapToBounds || (FeatureFlags::Instance && flags().snapToBounds)) {
        position = touchPlane->snapToPlane(position);
    }
    if (boundaryRadius <= 0) return position;
    // With radius 2, an offset of (3, 0, 0) is shortened to (2, 0, 0). When Y is ignored, (3, 5,
    // 0) is measured as (3, 0, 0), and the height of the requested position is restored
    // afterwards.
    Vec3 offset = touchPlane->lockAxes(position - originalPosition);
    if (ignoreOriginalPositionY) offset.y = 0;
    // The radius is positive here, so a zero offset returns at this point and is never normalized.
    if (glm::length(offset) <= boundaryRadius) return position;
    Vec3 bounded = originalPosition + normalized(offset) * boundaryRadius;
    if (ignoreOriginalPositionY) bounded.y = position.y;
    return bounded;
}

void IKGuidePoint::OnUpdate() {
    // After autocompletion the effector leads, so copying in the usual direction would undo its
    // movement.
    if (autocompleted) {
        syncControlPointWithEffector();
    } else if (isSyncingEffectorInUpdate()) {
        // A point with only a rigid body is synced in OnFixedUpdate() instead, and does not follow
        // the bone here.
        if (syncEffectorWithControlPointOnUpdate) syncEffectorWithControlPoint();
    } else if (initialized && !isTouchDown && !movingToBone && allowSnapControlPointBackToBoneOnTouchUp) {
        start(doSyncControlPointWithBone());
    }
}

Routine IKGuidePoint::doSyncControlPointWithBone() {
    co_await endOfFrame();
    // Taking off the offset means that a later sync puts the effector exactly on the bone.
    controlPoint->setPosition(bonePosition() - effectorPositionOffset);
}

void IKGuidePoint::OnFixedUpdate() {
    GuidePoint::OnFixedUpdate();
    if (controlPointRb && !autocompleted) syncEffectorWithControlPoint();
}

float IKGuidePoint::getProgress() {
    if (progresProvider) return progresProvider->getProgress();
    // Lower is better: the smallest value among the entries wins, and 1 is the result without any
    // entry below it.
    float best = 1;
    // Stays at 100 if no entry is below 1, which is beyond an eased range such as 1.5, so the
    // plain value is returned.
    float distance = FAR_AWAY;
    for (const Ref<OrientationProgress>& entry : orientationProgresses) {
        const float progress = entry->getProgress();
        if (progress >= best) continue;
        best = progress;
        distance = entry->lastProgressDistanceToTarget;
    }
    if (progressEase == Ease::Linear) return best;
    const float easedRange = maxDistanceToTargetToPerformProgressEasing;
    // Handled apart because the range is a divisor below.
    if (easedRange == 0) return eased(progressEase, best);
    // Within the range the distance is eased, and the minimum ensures that easing never worsens
    // the result. With InSine, range 1.5 and distance 0.75, the ratio 0.5 becomes about 0.29,
    // which replaces a progress of 0.4 but not one of 0.2.
    return distance < easedRange ? std::min(eased(progressEase, distance / easedRange), best) : best;
}

float IKGuidePoint::getGuidePointSpriteScaleForProgress(float progress) {
    return progresProvider ? 1 : shrinkingCircleScale(progress);
}

Vec3 IKGuidePoint::getTargetPosition() {
    const Ref<OrientationProgress> best = findBestOrientationProgress(orientationProgresses);
    return best ? best->getTargetPosition() : Vec3();
}

// The result tells IKCutScene whether to wait for `duration`. It is true whenever a best entry
// exists, even with snapping to the solution turned off.
bool IKGuidePoint::autocomplete(float duration) {
    if (!allowAutocomplete || autocompleted || progresProvider || !initialized) return false;
    // Set before the check for targets, so a point without any also stops answering to drags,
    // while reporting no glide. A second call returns false.
    autocompleted = true;
    if (orientationProgresses.empty()) return false;
    triggerVibrationFeedbackForAutocompletion();
    const Ref<OrientationProgress> best = findBestOrientationProgress(orientationProgresses);
    if (best && snapToSolutionOnAutocomplete) best->autocomplete(duration);
    return static_cast<bool>(best);
}

}  // namespace quellor
