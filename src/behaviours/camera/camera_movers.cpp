/*
 * Turns and moves the camera by two routes. The swings and the constant yaw change the angles of a
 * CameraMultiTarget and leave it to that component to move the camera, while MoveCameraTo and
 * FlyingCamera write a transform themselves. CameraSwing keeps its tween, which lets a subclass
 * stop it when disabled.
 */
#include "behaviours/camera/camera_movers.h"

#include "engine/input/input.h"

namespace quellor {

COMPONENT(CameraSwing, Component, FIELDS(duration, ease));
COMPONENT(MovePitchTo, CameraSwing, FIELDS(targetPitch));
COMPONENT(MoveYawTo, CameraSwing, FIELDS(targetYaw, optionalCamera, killTweenOnDisable));
COMPONENT(MoveYawBy, CameraSwing, FIELDS(moveBy), ACTIONS(moveYawBy));
COMPONENT(RotateYawConstantly, Component, FIELDS(speed, optionalCamera));
COMPONENT(MoveCameraTo, Component);
COMPONENT(FlyingCamera, Component, FIELDS(movementSpeed, lookSpeed, pitch, yaw));

void CameraSwing::swing(CameraMultiTarget& framing, float& angle, float to) {
    tween = tween::value(framing, angle, to, duration).ease(ease);
}

void MovePitchTo::OnEnable() {
    CameraMultiTarget& framing = *CameraMultiTarget::of();
    swing(framing, framing.Pitch, targetPitch);
}

void MoveYawTo::OnEnable() {
    CameraMultiTarget& framing = *CameraMultiTarget::of(optionalCamera);
    swing(framing, framing.Yaw, targetYaw);
}

void MoveYawTo::OnDisable() {
    if (killTweenOnDisable) tween.kill();
}

void MoveYawBy::OnEnable() {
    // Looked up even when moveBy is 0, because moveYawBy needs it.
    cameraTarget = CameraMultiTarget::of();
    // The goal is fixed from the yaw at this moment: 30 with a moveBy of 90 swings to 120.
    if (moveBy != 0) swing(*cameraTarget, cameraTarget->Yaw, cameraTarget->Yaw + moveBy);
}

void FlyingCamera::OnStart() {
    const Vec3 angles = transform().eulerAngles();
    // Makes the angle signed, so that 350 becomes -10; otherwise the clamp in OnUpdate would turn
    // it into 90.
    pitch = deltaAngle(0, angles.x);
    yaw = angles.y;
}

void FlyingCamera::OnUpdate() {
    const Input& controls = input();
    pitch = clamp(pitch - controls.axis(Axis::MouseY) * lookSpeed * Time::delta(), -90, 90);
    yaw += controls.axis(Axis::MouseX) * lookSpeed * Time::delta();
    // Set before the move, so that the heading below follows this frame's look.
    transform().setRotation(euler(pitch, yaw, 0));

    const Vec3 heading(controls.axis(Axis::Horizontal), controls.isHeld(Key::Space) - controls.isHeld(Key::LeftShift),
                       controls.axis(Axis::Vertical));
    transform().translate(transform().transformDirection(heading) * movementSpeed * Time::delta());
}

}  // namespace quellor
