/*
 * Gives the main camera's paddings, smoothing, damping, update type, field of view, culling mask
 * and colour a component each. The colour one acts from OnStart; the others pair OnEnable with
 * OnDisable. Those with an original or previous field have room there for the value to go back to,
 * beside a flag for whether to do so. These fields belong to the component, so two components on
 * one setting each hold their own.
 */
#pragma once

#include "behaviours/camera/camera_multi_target.h"
#include "engine/tween/tween.h"

/// Each changes a value of the main camera when enabled. Camera settings outlive a level, unless they are restored.
namespace quellor {

/// Tweens the chosen paddings.
class SetCameraPadding : public Component {
public:
    // A flag apart from the value lets a side be left out, and still lets 0 be asked for as a
    // padding.
    bool setLeft = false;
    bool setRight = false;
    bool setUp = false;
    bool setDown = false;
    float paddingLeft = 0;
    float paddingRight = 0;
    float paddingUp = 0;
    float paddingDown = 0;
    float duration = 0;
    Ease ease = Ease::Linear;
    bool killTweenOnDisable = false;
    // A list, as up to four sides can be chosen together.
    List<Tween> tweens;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

class SetCameraSmoothTime : public Component {
public:
    float smoothTime = 0.075f;
    bool unassignOnDisable = false;
    float originalSmoothTime = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

class SetCameraDampingSpeed : public Component {
public:
    // Infinity as a maximum is no limit at all.
    float maxPositionDampSpeed = INFINITY;
    float maxRotationDampSpeed = INFINITY;
    float previousMaxPositionDampSpeed = 0;
    float previousMaxRotationDampSpeed = 0;
    bool unassignOnDisable = false;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

class SetCameraTargetUpdateType : public Component {
public:
    CameraMultiTarget::UpdateType updateType = CameraMultiTarget::UpdateType::Update;
    CameraMultiTarget::UpdateType originalUpdateType = CameraMultiTarget::UpdateType::Update;
    // True by default, unlike the flags for smooth time, damping and field of view, which have to
    // be switched on.
    bool restoreOnDisable = true;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

class SetCameraFieldOfView : public Component {
public:
    float targetFieldOfView = 0;
    float duration = 0;
    Ease ease = Ease::Unset;
    bool unassignOnDisable = false;
    float originalFieldOfView = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Tween zoom;
};

class SetCameraCullingMask : public Component {
public:
    Ref<Camera> optionalCamera;
    LayerMask cullingMask;
    int originalCullingMask = 0;
    bool restoreOnDisable = true;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

/// Fades the backdrop to a colour, at its start.
class SetCameraColor : public Component {
public:
    Color color;
    float duration = 0.5f;
    Tween tween;

    // Takes the colour as an argument, so a caller can ask for one other than the stored `color`.
    void setColor(Color value);

protected:
    void OnStart() override { setColor(color); }
};

}  // namespace quellor
