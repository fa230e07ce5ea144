/*
 * Condenses the state of the level's guide points and lines into the progress of a step, and a
 * line's ratio into a trigger. Both providers count down from 1 towards 0 at the goal: one
 * averages what the points report, the other adds up how far the lines' progress has moved.
 */
#include "posing/blendshape/blend_shape_progress.h"

#include "game/flow/level.h"
#include "game/util/transform_utils.h"
#include "posing/blendshape/blend_shape_guide_point.h"

namespace quellor {

COMPONENT(BlendShapeProgressProvider, ProgressProvider, FIELDS(points));

void BlendShapeProgressProvider::OnCreate() {
    if (!points.empty()) return;
    points = findAll<BlendShapeGuidePoint>(findLevelParent(this), 15);
    std::erase_if(points, [](const auto& point) { return point->ignoreProgress; });
}

float BlendShapeProgressProvider::getProgress() {
    float sum = 0;
    for (const Ref<BlendShapeGuidePoint>& point : points) sum += point->getProgress();
    return lastProgress = points.empty() ? 1 : sum / float(points.count());
}

COMPONENT(BlendShapeAccumulatedMovementProgressProvider, ProgressProvider, FIELDS(targetAccumulateProgress));

void BlendShapeAccumulatedMovementProgressProvider::OnStart() {
    lines = findAll<BlendShapeGuideLine>(findLevelParent(this), 10);
    lastTotalProgressSnapshot = initialAccumulatedProgress = totalProgress();
}

float BlendShapeAccumulatedMovementProgressProvider::totalProgress() const {
    float sum = 0;
    for (const Ref<BlendShapeGuideLine>& line : lines) sum += line->progress;
    return sum;
}

float BlendShapeAccumulatedMovementProgressProvider::getProgress() {
    const float total = totalProgress();
    // Takes the change since the last call, so asking again before a line moves adds nothing. With
    // a target of 2, a total seen going from 2 to 1.6 and back adds 0.8 and leaves 0.6, while two
    // lines moving by opposite amounts cancel out.
    accumualtedTotalProgress += std::abs(total - std::exchange(lastTotalProgressSnapshot, total));
    return targetAccumulateProgress == 0 ? 1 : 1 - accumualtedTotalProgress / targetAccumulateProgress;
}

COMPONENT(BlendShapeProgressTrigger, ProgressTrigger, FIELDS(progress, variance, blendShapeGuide));

void BlendShapeProgressTrigger::OnUpdate() {
    const float ratio = blendShapeGuide->ratio;
    if (std::exchange(lastFrameGuideProgress, ratio) == ratio) return;
    // Both ends count: 0.5 with a variance of 0.1 is on from 0.4 to 0.6.
    setInRange(progress - variance <= ratio && ratio <= progress + variance);
}

}  // namespace quellor
