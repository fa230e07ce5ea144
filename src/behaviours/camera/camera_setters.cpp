/*
 * Overrides single settings of the main camera or its CameraMultiTarget, mostly for as long as a
 * component is enabled. OnEnable remembers the value it finds and OnDisable writes it back if its
 * flag asks for that; the paddings and the background colour are changed by tweens and not
 * restored. Since each component remembers only what it found, overlapping overrides of one
 * setting must be disabled in reverse order to end at the first value.
 */
#include "behaviours/camera/camera_setters.h"

#include "engine/render/render_tweens.h"

namespace quellor {

COMPONENT(SetCameraPadding, Component,
          FIELDS(setLeft, setRight, setUp, setDown, paddingLeft, paddingRight, paddingUp, paddingDown, duration, ease,
                 killTweenOnDisable));
COMPONENT(SetCameraSmoothTime, Component, FIELDS(smoothTime, unassignOnDisable));
COMPONENT(SetCameraDampingSpeed, Component, FIELDS(maxPositionDampSpeed, maxRotationDampSpeed, unassignOnDisable));
COMPONENT(SetCameraTargetUpdateType, Component, FIELDS(updateType, restoreOnDisable));
COMPONENT(SetCameraFieldOfView, Component, FIELDS(targetFieldOfView, duration, ease, unassignOnDisable));
COMPONENT(SetCameraCullingMask, Component, FIELDS(optionalCamera, cullingMask, restoreOnDisable));
COMPONENT(SetCameraColor, Component, FIELDS(color, duration), ACTIONS(setColor));

namespace {

/// Unset when the camera has gone first, as it does when the whole scene ends.
Ref<CameraMultiTarget> framingToRestore(bool isWanted) {
    // The camera is tested first because CameraMultiTarget::of throws without one. Callers must
    // still test the result.
    return isWanted && Camera::main() ? CameraMultiTarget::of() : Ref<CameraMultiTarget>();
}

}  // namespace

void SetCameraPadding::OnEnable() {
    CameraMultiTarget& framing = *CameraMultiTarget::of();
    const auto change = [&](float& padding, float to) {
        // Each chosen side gets a tween of its own, so the sides left out stay free for others to
        // change.
        tweens.push_back(tween::value(framing, padding, to, duration).ease(ease));
    };
    if (setLeft) change(framing.PaddingLeft, paddingLeft);
    if (setRight) change(framing.PaddingRight, paddingRight);
    if (setUp) change(framing.PaddingUp, paddingUp);
    if (setDown) change(framing.PaddingDown, paddingDown);
}

void SetCameraPadding::OnDisable() {
    if (!killTweenOnDisable) return;
    // Empties the list while killing, so the next enabling starts without old handles.
    for (const Tween& change : std::exchange(tweens, {})) change.kill();
}

void SetCameraSmoothTime::OnEnable() {
    originalSmoothTime = std::exchange(CameraMultiTarget::of()->MoveSmoothTime, smoothTime);
}

void SetCameraSmoothTime::OnDisable() {
    // Writes back the value from enabling, even if a preset has assigned another smooth time
    // since.
    if (const auto framing = framingToRestore(unassignOnDisable)) framing->MoveSmoothTime = originalSmoothTime;
}

void SetCameraDampingSpeed::OnEnable() {
    CameraMultiTarget& framing = *CameraMultiTarget::of();
    // Both limits are replaced together, so a component meant to limit just one must carry the
    // wanted value for the other too.
    previousMaxPositionDampSpeed = std::exchange(framing.maxPositionDampSpeed, maxPositionDampSpeed);
    previousMaxRotationDampSpeed = std::exchange(framing.maxRotationDampSpeed, maxRotationDampSpeed);
}

void SetCameraDampingSpeed::OnDisable() {
    const auto framing = framingToRestore(unassignOnDisable);
    if (!framing) return;
    framing->maxPositionDampSpeed = previousMaxPositionDampSpeed;
    framing->maxRotationDampSpeed = previousMaxRotationDampSpeed;
}

void SetCameraTargetUpdateType::OnEnable() {
    // Takes effect without a restart, because updateCamera compares the type at every call.
    originalUpdateType = std::exchange(CameraMultiTarget::of()->updateType, updateType);
}

void SetCameraTargetUpdateType::OnDisable() {
    if (const auto framing = framingToRestore(restoreOnDisable)) framing->updateType = originalUpdateType;
}

void SetCameraFieldOfView::OnEnable() {
    // Read before the tween starts to change it.
    originalFieldOfView = Camera::main()->fieldOfView;
    zoom = tween::fieldOfView(Camera::main(), targetFieldOfView, duration).ease(ease);
}

void SetCameraFieldOfView::OnDisable() {
    if (!unassignOnDisable) return;
    // Killed before the value is restored, or the tween would go on writing over it. With the flag
    // off, the zoom runs on to its end.
    zoom.kill();
    if (const Ref<Camera> camera = Camera::main()) camera->fieldOfView = originalFieldOfView;
}

void SetCameraCullingMask::OnEnable() {
    // Keeps the camera that was resolved, so that OnDisable restores the same one even if another
    // has become the main camera.
    optionalCamera = cameraOrMain(optionalCamera);
    originalCullingMask = std::exchange(optionalCamera->cullingMask, cullingMask).bits;
}

void SetCameraCullingMask::OnDisable() {
    if (restoreOnDisable && optionalCamera) optionalCamera->cullingMask = {originalCullingMask};
}

void SetCameraColor::setColor(Color value) {
    // Stops the earlier fade first, so that two tweens never write the background at once.
    tween.kill();
    color = value;
    tween = tween::backgroundColor(*Camera::main(), color, duration);
}

}  // namespace quellor
