#pragma once

#include "engine/path/path_source.h"
#include "engine/tween/ease.h"
#include "game/prelude.h"

/// A path's own rotation lies on its side: a `rotationOffset` of [0, 0, 90] stands a rider upright.
namespace quellor {

/// The base of components that pull an object towards some point of a path, every frame.
class PathChaser : public Component {
public:
    Ref<Transform> targetToSnap;
    Ref<PathSource> pathSource;
    bool smooth = true;
    float maxDistanceMovedPerSecond = 1;
    SampledPath path;

protected:
    void OnEnable() override { path = pathSource->path(); }

    void chase(Vec3 goal) const;
};

/// Pulls an object onto a path.
class SnapToClosestPathPoint : public PathChaser {
public:
    bool snapImmediatelyWhenEnabled = false;

protected:
    void OnEnable() override;
    void OnUpdate() override { chase(path.closestPoint(targetToSnap->position())); }
};

/// Leads an object along a path, round and round.
class MoveConstantlyAlongPath : public PathChaser {
public:
    float movementDelta = 1;  ///< For each frame, however long that takes.
    float distance = 0;

protected:
    void OnUpdate() override;
};

/// Carries an object to the end of a path when enabled.
class MoveAlongPathWithTween : public Component {
public:
    Ref<Transform> movedObject;
    Ref<PathSource> pathSource;
    float duration = 1;
    Ease ease = Ease::Linear;
    Vec3 rotationOffset;
    float time = 0;  ///< 0 at the start of the path, 1 at its end.
    SampledPath path;
    Quat rotationOffsetQuaternion;

    void setTime(float share);

protected:
    void OnEnable() override;
};

/// Moves its own object along a path at a steady speed, as a hint's hand does.
class MoveHandAround : public Component {
public:
    Ref<Transform> image;  ///< Not used.
    PathEnd end = PathEnd::Loop;
    Ref<PathSource> pathSource;
    float speed = 0;
    float dstTravelled = 0;

protected:
    void OnUpdate() override;
};

/// Runs an object round a closed track through this one's children, and can swing the camera after it.
class RollercoasterPath : public Component {
public:
    Ref<Transform> movedObject;
    float speed = 10;
    float distance = 0;
    Vec3 rotationOffset;
    float yawOffset = 0;
    Curve speedCurve;  ///< Scales the speed over a lap, from 0 to 1.
    bool updateCameraYawBasedOnPath = false;
    SampledPath path;
    float totalDistance = 0;

    void setUpdateCameraYawBasedOnPath(bool update) { updateCameraYawBasedOnPath = update; }
    void updateMovedObject();

protected:
    void OnStart() override;
    void OnFixedUpdate() override;
};

}  // namespace quellor
