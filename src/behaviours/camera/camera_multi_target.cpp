/*
 * Computes the pose that frames the targets and moves the camera to it, either smoothly or at
 * once. The engine's update, fixed update and end of frame all call updateCamera, which acts only
 * at the moment that updateType names. From there the pose goes to glideTowards, which damps
 * position and rotation separately. The align methods skip the smoothing and place this
 * component's own object.
 */
#include "behaviours/camera/camera_multi_target.h"

#include "behaviours/camera/framing.h"

namespace quellor {

ENUM(CameraMultiTarget::UpdateType, Update, FixedUpdate, EndOfFrame);
ENUM(CameraMultiTarget::DebugProjection, DISABLE, IDENTITY, ROTATED);
COMPONENT(CameraMultiTarget, Component,
          FIELDS(Pitch, Yaw, Roll, PaddingLeft, PaddingRight, PaddingUp, PaddingDown, MoveSmoothTime, _camera, _targets,
                 _debugProjection, updateType, objectToOrient, updateCameraTransform, maxPositionDampSpeed,
                 maxRotationDampSpeed, updateCameraInEditor),
          ACTIONS(SetTargets, ClearTargets, setCamera, alignCameraImmediately, alignCameraInEditor));

namespace {

constexpr float ROTATION_SMOOTH_SCALE = 1.25f;
constexpr float SHORTEST_SMOOTH_TIME = 0.0001f;

/// Smoothing keeps to a speed when it aims no further ahead than this.
float furthestAim(float smoothTime, float maxSpeed) {
    // With a smoothTime of 0.2 and a maxSpeed of 10 the aim lies at most 2 units ahead. The floor
    // also keeps an infinite speed usable: infinity times a smoothTime of 0 would not be a number.
    return maxSpeed * std::max(smoothTime, SHORTEST_SMOOTH_TIME);
}

}  // namespace

Ref<CameraMultiTarget> CameraMultiTarget::of(const Ref<Camera>& optionalCamera) {
    return cameraOrMain(optionalCamera)->get<CameraMultiTarget>();
}

PositionAndRotation CameraMultiTarget::TargetPositionAndRotation(const Camera& camera, const Targets& targets) const {
    List<Vec3> points;
    // Only the objects' positions count, not their sizes; the paddings have to leave room for
    // those.
    for (const Ref<Object>& target : targets) points.push_back(target->transform().position());
    return framePoints(points, {euler(Pitch, Yaw, Roll), camera.fieldOfView, camera.aspect(), PaddingLeft, PaddingRight,
                                PaddingUp, PaddingDown});
}

void CameraMultiTarget::alignCameraImmediately() {
    const Ref<Camera> camera = get<Camera>();
    if (_targets->empty() || !camera) return;
    const PositionAndRotation pose = TargetPositionAndRotation(*camera, *_targets);
    transform().setPositionAndRotation(pose.Position, pose.Rotation);
}

void CameraMultiTarget::alignCameraInEditor() {
    const Ref<Camera> camera = get<Camera>();
    if (isPlaying() || !updateCameraInEditor || _targets->empty() || !camera) return;
    const PositionAndRotation pose = TargetPositionAndRotation(*camera, *_targets);
    // An unchanged pose is not applied again, so a camera moved by hand stays there until the
    // settings or targets give another pose.
    if (editorUpdatePositionAndRotation == pose) return;
    editorUpdatePositionAndRotation = pose;
    alignCameraImmediately();
}

Quat CameraMultiTarget::SmoothDampQuaternion(Vec3& velocity, Quat current, Quat target, float smoothTime,
                                             float maxSpeed) {
    const float limit = furthestAim(smoothTime, maxSpeed);
    const Vec3 goal = toEuler(target);
    Vec3 angles = toEuler(current);
    for (int axis = 0; axis < 3; ++axis) {
        // Takes the short way round: from 350 to 10 the difference is 20, so the aim is 370 and
        // not 10. The limit then shortens that difference if it is too large for maxSpeed.
        const float aim = angles[axis] + clamp(deltaAngle(angles[axis], goal[axis]), -limit, limit);
        angles[axis] = smoothDamp(angles[axis], aim, velocity[axis], smoothTime, Time::delta());
    }
    return euler(angles);
}

void CameraMultiTarget::OnCreate() {
    // Prefers the camera on this object. This replaces whatever _camera held, so a call to
    // setCamera has to come later to last.
    _camera = cameraOrMain(get<Camera>());
    objectToOrient = _camera->transform();
    _debugProjection = DebugProjection::ROTATED;
}

Routine CameraMultiTarget::OnStartRoutine() {
    while (true) {
        co_await endOfFrame();
        updateCamera(UpdateType::EndOfFrame);
    }
}

void CameraMultiTarget::updateCamera(UpdateType moment) {
    if (moment != updateType || _targets->empty() || !updateCameraTransform) return;
    const auto glide = [this] { glideTowards(TargetPositionAndRotation()); };
    // After a failure the component lets go of its targets, so the same error does not come back
    // every frame. It then stays still until it has targets again.
    if (!guarded("Error updating CameraMultiTarget ", glide)) ClearTargets();
}

void CameraMultiTarget::glideTowards(const PositionAndRotation& pose) {
    // Every step starts from rest: the levels' smoothing times are tuned to that.
    Vec3 velocity;
    Vec3 turning;
    const Vec3 position = objectToOrient->position();
    // Shortens the way to the pose instead of limiting the speed inside smoothDamp: a
    // MoveSmoothTime of 0.19 and a speed of 100 put the aim at most 19 units away.
    const Vec3 aim =
        position + clampLength(pose.Position - position, furthestAim(MoveSmoothTime, maxPositionDampSpeed));
    objectToOrient->setPositionAndRotation(
        smoothDamp(position, aim, velocity, MoveSmoothTime, Time::delta()),
        SmoothDampQuaternion(turning, objectToOrient->rotation(), pose.Rotation, MoveSmoothTime * ROTATION_SMOOTH_SCALE,
                             maxRotationDampSpeed));
}

}  // namespace quellor
