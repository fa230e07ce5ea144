/*
 * Places objects on sampled paths by distance or by share of the length. The PathChaser classes
 * pick a goal on the path and let chase() step towards it, so the object may lag behind; the other
 * movers set the position outright. RollercoasterPath builds its own track in OnStart, advances
 * the distance in OnFixedUpdate and leaves the placing to updateMovedObject.
 */
#include "behaviours/paths/path_movers.h"

#include "behaviours/camera/camera_multi_target.h"
#include "behaviours/motion/steps.h"
#include "engine/render/camera.h"
#include "engine/tween/tween.h"

namespace quellor {

COMPONENT(PathChaser, Component, FIELDS(targetToSnap, pathSource, smooth, maxDistanceMovedPerSecond));
COMPONENT(SnapToClosestPathPoint, PathChaser, FIELDS(snapImmediatelyWhenEnabled));
COMPONENT(MoveConstantlyAlongPath, PathChaser, FIELDS(movementDelta, distance));
COMPONENT(MoveAlongPathWithTween, Component, FIELDS(movedObject, pathSource, duration, ease, rotationOffset, time),
          ACTIONS(setTime));
COMPONENT(MoveHandAround, Component, FIELDS(image, end, pathSource, speed, dstTravelled));
COMPONENT(RollercoasterPath, Component,
          FIELDS(movedObject, speed, distance, rotationOffset, yawOffset, speedCurve, updateCameraYawBasedOnPath),
          ACTIONS(setUpdateCameraYawBasedOnPath, updateMovedObject));

void PathChaser::chase(Vec3 goal) const {
    targetToSnap->translate(cappedStep(goal - targetToSnap->position(), smooth, maxDistanceMovedPerSecond));
}

void SnapToClosestPathPoint::OnEnable() {
    // The base fetches the path, which the snap below needs.
    PathChaser::OnEnable();
    if (snapImmediatelyWhenEnabled) targetToSnap->setPosition(path.closestPoint(targetToSnap->position()));
}

void MoveConstantlyAlongPath::OnUpdate() {
    // Grows whether or not the object keeps up, so a low speed limit lets the goal run ahead.
    distance += movementDelta * Time::scale();
    chase(path.atDistance(distance, PathEnd::Loop).position);
}

void MoveAlongPathWithTween::OnEnable() {
    path = pathSource->path();
    rotationOffsetQuaternion = euler(rotationOffset);
    // Starts from the present `time`: at 0.4 the whole duration goes to the last 0.6, and at 1 the
    // object just stays at the end.
    tween::between(this, time, 1, duration, [this](float share) { setTime(share); }).ease(ease);
}

void MoveAlongPathWithTween::setTime(float share) {
    time = share;
    const PathPoint point = path.atTime(time);
    movedObject->setPositionAndRotation(point.position, point.rotation() * rotationOffsetQuaternion);
}

void MoveHandAround::OnUpdate() {
    dstTravelled += speed * Time::delta();
    transform().setPosition(pathSource->path().atDistance(dstTravelled, end).position);
}

void RollercoasterPath::OnStart() {
    BezierPath track;
    track.closed = true;
    // A lap goes through the children twice: by their world positions, then by their local ones.
    for (const Ref<Transform>& child : transform().children()) track.anchors.push_back(child->position());
    for (const Ref<Transform>& child : transform().children()) track.anchors.push_back(child->localPosition());
    path = SampledPath(track, transform());
    totalDistance = path.length();
    updateMovedObject();
}

void RollercoasterPath::OnFixedUpdate() {
    if (totalDistance > 0) {
        // The curve is read at the share of the lap: 250 on a track of 100 gives 0.5. It must not
        // reach 0, or the distance stops growing and the ride stands still there.
        distance += speed * Time::delta() * speedCurve.evaluate(std::fmod(distance, totalDistance) / totalDistance);
    }
    updateMovedObject();
}

void RollercoasterPath::updateMovedObject() {
    const PathPoint point = path.atDistance(distance, PathEnd::Loop);
    movedObject->setPositionAndRotation(point.position, point.rotation() * euler(rotationOffset));
    if (updateCameraYawBasedOnPath) {
        // Read after the object is placed, so the yaw is that of this step and includes
        // rotationOffset.
        Camera::main()->get<CameraMultiTarget>()->Yaw = movedObject->eulerAngles().y + yawOffset;
    }
}

}  // namespace quellor
