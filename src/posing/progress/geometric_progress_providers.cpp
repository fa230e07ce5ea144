/*
 * Turns positions in the world into progress that falls towards 0 as an object nears its goal. The
 * line and vicinity providers settle their starting distance in a routine a few frames after the
 * start, and later readings are shares of it. Until then the line provider answers 1, while the
 * vicinity one goes by a first, provisional measurement.
 */
#include "posing/progress/geometric_progress_providers.h"

#include "engine/path/path_source.h"

namespace quellor {

ENUM(CrossLineProgressProvider::Axis, X, Y, Z);
COMPONENT(CrossLineProgressProvider, ProgressProvider,
          FIELDS(targetPoint, mustBeGreaterThan, movedObject, axis,
                 originalDistanceBetweenMovedObjectAndTargetAxisPoint),
          ACTIONS(recalculateThreshold));

Routine CrossLineProgressProvider::OnStartRoutine() {
    recalculateThreshold();
    lastProgress = 1;
    for (int i = 0; i < 4; ++i) co_await endOfFrame();
    if (approximately(originalDistanceBetweenMovedObjectAndTargetAxisPoint, 0.0f)) {
        originalDistanceBetweenMovedObjectAndTargetAxisPoint = threshold - coordinateOf(*movedObject);
    }
    initialized = true;
}

float CrossLineProgressProvider::getProgress() {
    // The measuring waits for the end of the frame, so this call returns the result of an earlier
    // one, or 1 at first.
    start(doEvaluate());
    return lastProgress;
}

Routine CrossLineProgressProvider::doEvaluate() {
    co_await endOfFrame();
    lastProgress = initialized ? measure() : 1;
}

// With mustBeGreaterThan, a line at 10 and a start at 4, the whole is 6; at 7 the object is 3
// short, which gives 0.5. Backing off to 2 would give 8 / 6, so it is capped at 1.
float CrossLineProgressProvider::measure() {
    recalculateThreshold();
    const float ahead = threshold - coordinateOf(*movedObject);
    if (mustBeGreaterThan ? ahead <= 0 : ahead >= 0) return 0;
    const float whole = originalDistanceBetweenMovedObjectAndTargetAxisPoint;
    return whole == 0 ? 1 : std::min(std::abs(ahead / whole), 1.0f);
}

COMPONENT(AccumulatedMovementProgressProvider, ProgressProvider, FIELDS(movedTransform, requiredDistance));

float AccumulatedMovementProgressProvider::getProgress() {
    const Vec3 position = movedTransform->position();
    // Adds up the way between calls, not the distance from the start: readings after 2 out and 2
    // back, of a required 8, end at 0.5. A second call in the same place adds nothing.
    accumulatedDistance += glm::distance(position, std::exchange(lastPosition, position));
    return requiredDistance == 0 ? 1 : 1 - accumulatedDistance / requiredDistance;
}

COMPONENT(PathProgressProvider, ProgressProvider, FIELDS(pathSource, movedObject, progressionPathDistance));

void PathProgressProvider::OnCreate() {
    if (pathSource) pathLength = pathSource->path().length();
}

float PathProgressProvider::getProgress() {
    if (!pathSource) return 1;
    if (progressionPathDistance <= 0) return lastProgress = 1;
    const float along = pathSource->path().closestDistance(movedObject->position());
    // On a path of 10 with a stretch of 3, 8 along is 2 from the end and gives 0.67, 1 along gives
    // 0.33, and 5 along is clamped to 1.
    const float toEnd = along > pathLength - progressionPathDistance ? pathLength - along : along;
    return lastProgress = clamp01(toEnd / progressionPathDistance);
}

COMPONENT(VicinityProgressProvider, ProgressProvider,
          FIELDS(target, movedObject, ignoreXAxisDistance, ignoreYAxisDistance, ignoreZAxisDistance, leniencyDistance,
                 maxOriginalDistanceFromTarget));

Routine VicinityProgressProvider::OnStartRoutine() {
    originalDistanceFromTarget = measureDistance();
    startedWithinLeniency = leniencyDistance > 0 && originalDistanceFromTarget <= 0;
    co_await frames(2);
    co_await endOfFrame();

    float distance = measureDistance();
    startedWithinLeniency = leniencyDistance > 0 && distance <= 0;
    if (leniencyDistance > 0 && distance > leniencyDistance) distance -= leniencyDistance;
    // With a limit of 5 and no leniency, a start 8 away reads 1 until the object is within 5.
    if (maxOriginalDistanceFromTarget > 0) distance = std::min(distance, maxOriginalDistanceFromTarget);
    originalDistanceFromTarget = distance;
}

float VicinityProgressProvider::getProgress() {
    // A start within the leniency leaves no distance to take a share of, so the reading is just in
    // or out.
    if (startedWithinLeniency) return lastProgress = measureDistance() <= 0 ? 0 : 1;
    if (originalDistanceFromTarget == 0) return 1;
    return lastProgress = clamp01(measureDistance() / originalDistanceFromTarget);
}

Vec3 VicinityProgressProvider::getTargetPosition() const {
    const glm::bvec3 ignored(ignoreXAxisDistance, ignoreYAxisDistance, ignoreZAxisDistance);
    // Ignoring Y, a target at (0, 5, 0) and an object at (3, 9, 4) give (0, 9, 0), which is 5
    // away.
    return glm::mix(target->position(), movedObject->position(), ignored);
}

float VicinityProgressProvider::measureDistance() {
    lastMovedObjectPosition = movedObject->position();
    return glm::distance(getTargetPosition(), lastMovedObjectPosition) - leniencyDistance;
}

COMPONENT(CollisionTriggerProgressProvider, ProgressProvider);

}  // namespace quellor
