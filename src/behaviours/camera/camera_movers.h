#pragma once

#include "behaviours/camera/camera_multi_target.h"
#include "engine/tween/tween.h"

namespace quellor {

/// The base of the components that swing one of the framing's angles when enabled.
class CameraSwing : public Component {
public:
    float duration = 0;
    Ease ease = Ease::Unset;
    Tween tween;

protected:
    void swing(CameraMultiTarget& framing, float& angle, float to);
};

class MovePitchTo : public CameraSwing {
public:
    float targetPitch = 0;

protected:
    void OnEnable() override;
    void OnDisable() override { tween.kill(); }
};

class MoveYawTo : public CameraSwing {
public:
    float targetYaw = 0;
    Ref<Camera> optionalCamera;
    bool killTweenOnDisable = true;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

/// Its swing goes on when it is disabled.
class MoveYawBy : public CameraSwing {
public:
    float moveBy = 0;
    Ref<CameraMultiTarget> cameraTarget;

    /// At once.
    void moveYawBy(float amount) { cameraTarget->Yaw += amount; }

protected:
    void OnEnable() override;
};

/// Circles the camera round its targets.
class RotateYawConstantly : public Component {
public:
    float speed = 0;  ///< Degrees per second.
    Ref<Camera> optionalCamera;
    Ref<CameraMultiTarget> cameraMultiTarget;

protected:
    void OnStart() override { cameraMultiTarget = CameraMultiTarget::of(optionalCamera); }
    void OnUpdate() override { cameraMultiTarget->Yaw += speed * Time::delta(); }
};

/// Puts the main camera where its own object is, from where the framing pulls it back.
class MoveCameraTo : public Component {
protected:
    void OnEnable() override { Camera::main()->transform().setPosition(transform().position()); }
};

/// A developer's free camera: the mouse looks, W, A, S and D move, Space rises and Left Shift sinks.
class FlyingCamera : public Component {
public:
    float movementSpeed = 1;
    float lookSpeed = 1;
    float pitch = 0;
    float yaw = 0;

protected:
    void OnStart() override;
    void OnUpdate() override;
};

}  // namespace quellor
