/*
 * Measures how near one draggable control point is to the solution that its guide lines add up to.
 * OnStart gathers the lines and starts two routines, one for the starting distance and one for the
 * step's way of counting progress. getProgress then falls from 1 at the start to 0 at the goal,
 * touches refresh the bounds and may fade the lines' scale, and autocompletion slides the control
 * point home before it releases the touch plane.
 */
#include "posing/blendshape/blend_shape_guide_point.h"

#include "engine/tween/tween.h"
#include "game/flow/level.h"
#include "game/switches/feature_flags.h"
#include "game/util/transform_utils.h"
#include "posing/blendshape/blend_shape_cut_scene.h"
#include "posing/blendshape/blend_shape_progress.h"

namespace quellor {
namespace {

constexpr float LARGE_TOUCH_RADIUS = 0.5f;
constexpr float FADE_SECONDS = 0.25f;

}  // namespace

COMPONENT(BlendShapeGuidePoint, GuidePoint,
          FIELDS(touchDistanceToPointToMove, onlyShowBlendShapesWhenTouchDown, targetPositionPrefab, ignoreProgress,
                 progressLeniency, boundsMultiplier, snapToSolutionOnAutocomplete, progressEase),
          ACTIONS(computeTargetLocalPosition));

void BlendShapeGuidePoint::OnStart() {
    GuidePoint::OnStart();
    guideLines = findAll<BlendShapeGuideLine>(this);
    for (const Ref<BlendShapeGuideLine>& line : guideLines) {
        if (!line->ignoreProgress) progressGuideLines.push_back(line);
        if (onlyShowBlendShapesWhenTouchDown) line->setBlendShapeScale(0);
    }
    recalculateBounds();
    computeTargetLocalPosition();
    start(doFindProgressOrientations());

    // Only a radius between 0 and 0.5 is widened: 0.3 becomes 0.5, while 0 and 0.8 stay as they
    // are.
    const bool hasSmallTouchArea = touchDistanceToPointToMove > 0 && touchDistanceToPointToMove < LARGE_TOUCH_RADIUS;
    if (hasSmallTouchArea && FeatureFlags::Instance && flags().increaseTouchArea) {
        touchDistanceToPointToMove = LARGE_TOUCH_RADIUS;
        logInfo("Increased touch area");
    }
}

void BlendShapeGuidePoint::recalculateBounds() {
    bounds = guideLines.front()->bounds;
    for (const Ref<BlendShapeGuideLine>& line : guideLines) {
        line->recalculateBounds();
        bounds.encapsulate(line->bounds);
    }
    bounds.size *= boundsMultiplier;
}

Vec3 BlendShapeGuidePoint::sumOver(const Lines& lines, Vec3 (BlendShapeGuideLine::*position)() const) const {
    Vec3 sum;
    for (const Ref<BlendShapeGuideLine>& line : lines) sum += line->transform().transformVector(((*line).*position)());
    return transform().inverseTransformVector(sum);
}

float BlendShapeGuidePoint::distanceToTarget() const {
    const Vec3 current = sumOver(progressGuideLines, &BlendShapeGuideLine::getCurrentLocalPosition);
    return glm::distance(current, targetLocalPosition);
}

Routine BlendShapeGuidePoint::doComputeTargetLocalPosition() {
    co_await endOfFrame();
    initialized = true;
    targetLocalPosition = sumOver(progressGuideLines, &BlendShapeGuideLine::getTargetLocalPosition);
    const float distance = distanceToTarget();
    // With a distance of 2 and a leniency of 0.1 these become 1.8 and 0.2, so before easing
    // getProgress runs from (2 - 0.2) / 1.8 = 1 to 0 at a distance of 0.2.
    originalLocalDistanceFromTarget = distance * (1 - progressLeniency);
    progressLeniencyDistance = distance * progressLeniency;
    if (targetPositionPrefab) {
        instantiate(targetPositionPrefab, transform())->transform().setLocalPosition(targetLocalPosition);
    }
    // A point that starts on its solution leaves nothing to divide by in getProgress, so a fixed
    // distance takes its place.
    if (originalLocalDistanceFromTarget == 0) {
        originalLocalDistanceFromTarget = flags().useGreenCircleHints ? 0.25f : 0.5f;
    }
}

Routine BlendShapeGuidePoint::doFindProgressOrientations() {
    co_await frames(2);
    co_await endOfFrame();
    const Ref<BlendShapeCutScene> step = find<BlendShapeCutScene>(findLevelParent(this));
    // Without hints this returns before progressProvider is set, and getProgress then goes by
    // distance, whatever the step counts.
    if (!step || !allowGreenCircleHints) co_return;
    progressProvider = step->progressProvider;
    allowGreenCircleHints = progressProvider.as<BlendShapeProgressProvider>() ||
                            progressProvider.as<BlendShapeAccumulatedMovementProgressProvider>();
}

float BlendShapeGuidePoint::getProgress() {
    // Just the movement provider is asked. BlendShapeProgressProvider averages the points' own
    // getProgress, so passing the question on to it would recurse without end.
    if (progressProvider.as<BlendShapeAccumulatedMovementProgressProvider>()) return progressProvider->getProgress();
    if (originalLocalDistanceFromTarget == 0) return 1;
    return eased(progressEase, (distanceToTarget() - progressLeniencyDistance) / originalLocalDistanceFromTarget);
}

void BlendShapeGuidePoint::handleTouchToggled(Vec3 worldPosition, bool touchDown) {
    // A touch can come in the frame of its activation, before it has found its lines.
    if (!hasStarted()) return;
    GuidePoint::handleTouchToggled(worldPosition, touchDown);
    if (touchDown) {
        recalculateBounds();
        if (getTouchDistanceToControlPoint() > touchDistanceToPointToMove) {
            // Cleared before the plane hears of it, so that a cancelTouch coming back from there
            // finds nothing to do.
            isTouchDown = false;
            if (touchPlane->multiTouch) touchPlane->cancelTouch();
        }
    }
    refreshBlendShapeScale();
}

void BlendShapeGuidePoint::cancelTouch() {
    if (!isTouchDown) return;
    GuidePoint::cancelTouch();
    refreshBlendShapeScale();
}

void BlendShapeGuidePoint::refreshBlendShapeScale() {
    if (!onlyShowBlendShapesWhenTouchDown) return;
    for (const Ref<BlendShapeGuideLine>& line : guideLines) {
        tween::between(line, line->getBlendShapeScale(), isTouchDown ? 1 : 0, FADE_SECONDS,
                       [line](float scale) { line->setBlendShapeScale(scale); });
    }
}

bool BlendShapeGuidePoint::autocomplete(float duration) {
    if (!allowAutocomplete || autocompleted) return true;
    GuidePoint::autocomplete(duration);
    if (snapToSolutionOnAutocomplete) start(doAutocomplete(duration));
    return true;
}

Routine BlendShapeGuidePoint::doAutocomplete(float duration) {
    co_await endOfFrame();
    // A copy, because the lines left out here must stay in guideLines for the bounds and the fade.
    Lines lines = guideLines;
    std::erase_if(lines, [](const auto& line) { return line->ignoreProgress && !line->forceIncludeInAutocomplete; });
    const Vec3 solution = sumOver(lines, &BlendShapeGuideLine::getTargetLocalPosition);
    tween::moveLocal(controlPoint, solution, duration).onComplete(this, [this] { releaseTouchPlane(); });
}

void BlendShapeGuidePoint::releaseTouchPlane() {
    // The plane may be shared: one point that is not completed yet keeps it on, unless findParent
    // gives another plane for it.
    const auto stillNeedsIt = [this](const Ref<GuidePoint>& other) {
        return !other->autocompleted && findParent<TouchPlane>(other) == touchPlane;
    };
    if (std::ranges::none_of(findAll<GuidePoint>(touchPlane, 15, true), stillNeedsIt)) touchPlane->setEnabled(false);
}

}  // namespace quellor
