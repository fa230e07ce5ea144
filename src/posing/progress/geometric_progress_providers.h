#pragma once

#include "engine/physics/contact_listener.h"
#include "posing/progress/progress_provider.h"

namespace engine {
class PathSource;
}

namespace quellor {

/// Reached when an object passes a line across one world axis. A reading is that of an earlier end of frame.
class CrossLineProgressProvider : public ProgressProvider {
public:
    enum class Axis { X, Y, Z };

    Ref<Transform> targetPoint;  ///< Where the line is.
    bool mustBeGreaterThan = false;
    Ref<Transform> movedObject;
    Axis axis = Axis::X;
    float threshold = 0;
    float originalDistanceBetweenMovedObjectAndTargetAxisPoint = 0;  ///< Signed; left at 0, it is measured.
    float lastProgress = 1;
    bool initialized = false;

    float getProgress() override;
    void recalculateThreshold() { threshold = coordinateOf(*targetPoint); }

protected:
    Routine OnStartRoutine() override;

private:
    float coordinateOf(const Transform& point) const { return point.position()[static_cast<int>(axis)]; }
    float measure();
    Routine doEvaluate();
};

/// Reached when an object has travelled far enough, in any direction. It goes on below 0.
class AccumulatedMovementProgressProvider : public ProgressProvider {
public:
    Ref<Transform> movedTransform;
    float requiredDistance = 0;  ///< 0 is never reached.
    float accumulatedDistance = 0;
    Vec3 lastPosition;

    float getProgress() override;

protected:
    void OnStart() override { lastPosition = movedTransform->position(); }
};

/// Reached when an object is at either end of a path.
class PathProgressProvider : public ProgressProvider {
public:
    Ref<PathSource> pathSource;
    Ref<Transform> movedObject;
    float progressionPathDistance = 0;  ///< The stretch before each end over which the value falls.
    float pathLength = 0;
    float lastProgress = 0;

    float getProgress() override;

protected:
    void OnCreate() override;
};

/// Reached when an object is near a target.
class VicinityProgressProvider : public ProgressProvider {
public:
    float originalDistanceFromTarget = 0;
    Ref<Transform> target;
    Ref<Transform> movedObject;
    bool ignoreXAxisDistance = false, ignoreYAxisDistance = false, ignoreZAxisDistance = false;
    float lastProgress = 0;
    Vec3 lastMovedObjectPosition;
    float leniencyDistance = 0;               ///< This near counts as there.
    float maxOriginalDistanceFromTarget = 0;  ///< 0 has no limit.

    float getProgress() override;
    /// On an ignored axis it is level with the moved object.
    Vec3 getTargetPosition() const;

protected:
    Routine OnStartRoutine() override;

private:
    /// Negative within the leniency.
    float measureDistance();

    bool startedWithinLeniency = false;
};

/// Reached while a body is inside the trigger on its object.
class CollisionTriggerProgressProvider : public ProgressProvider, public ContactListener {
public:
    bool insideTrigger = false;

    float getProgress() override { return insideTrigger ? 0 : 1; }
    void OnTriggerEnter(Collider&) override { insideTrigger = true; }
    void OnTriggerExit(Collider&) override { insideTrigger = false; }
};

}  // namespace quellor
