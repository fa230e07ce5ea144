#pragma once

#include "engine/assets/shared_list.h"
#include "engine/render/camera.h"
#include "game/util/value_types.h"

namespace quellor {

/// Keeps every target in view. The camera never aims: it takes the three angles given here, and glides to the place
/// from which the targets and the paddings just fit.
class CameraMultiTarget : public Component {
public:
    enum class UpdateType { Update, FixedUpdate, EndOfFrame };
    enum class DebugProjection { DISABLE, IDENTITY, ROTATED };
    using Targets = List<Ref<Object>>;
    using SharedTargets = SharedList<Ref<Object>>;

    float Pitch = 0;
    float Yaw = 0;
    float Roll = 0;
    float PaddingLeft = 0;
    float PaddingRight = 0;
    float PaddingUp = 0;
    float PaddingDown = 0;
    float MoveSmoothTime = 0.19f;
    Ref<Camera> _camera;
    SharedTargets _targets;
    DebugProjection _debugProjection = DebugProjection::DISABLE;
    UpdateType updateType = UpdateType::FixedUpdate;
    Ref<Transform> objectToOrient;
    bool updateCameraTransform = true;
    float maxPositionDampSpeed = INFINITY;  ///< Units per second.
    float maxRotationDampSpeed = INFINITY;  ///< Degrees per second.
    bool updateCameraInEditor = false;      ///< Keeps the camera framed while authoring.
    std::optional<PositionAndRotation> editorUpdatePositionAndRotation;

    /// The one on that camera's object, or on the main camera's. Unset without one; throws without a camera.
    static Ref<CameraMultiTarget> of(const Ref<Camera>& optionalCamera = {});

    /// Takes that very list, not a copy: what its holder changes in it later is what the camera frames.
    void SetTargets(SharedTargets targets) { _targets = std::move(targets); }
    /// The list itself: a change made to it changes what the camera frames.
    SharedTargets GetTargets() const { return _targets; }
    /// Takes a new, empty list, so that one handed over before keeps what it holds.
    void ClearTargets() { _targets = SharedTargets(); }
    void setCamera(Ref<Camera> camera) { _camera = std::move(camera); }
    Ref<Camera> getCamera() const { return _camera; }

    /// Where the camera belongs. Both throw when there are no targets.
    PositionAndRotation TargetPositionAndRotation() const { return TargetPositionAndRotation(*_camera, *_targets); }
    PositionAndRotation TargetPositionAndRotation(const Camera& camera, const Targets& targets) const;
    /// Needs targets, and a camera on its own object.
    void alignCameraImmediately();
    /// Realigns after a change of settings, in edit mode and with `updateCameraInEditor`.
    void alignCameraInEditor();

    static Quat SmoothDampQuaternion(Vec3& velocity, Quat current, Quat target, float smoothTime, float maxSpeed);

protected:
    void OnLoaded() override { alignCameraInEditor(); }
    void OnCreate() override;
    Routine OnStartRoutine() override;
    void OnUpdate() override { updateCamera(UpdateType::Update); }
    void OnFixedUpdate() override { updateCamera(UpdateType::FixedUpdate); }

private:
    void updateCamera(UpdateType moment);
    void glideTowards(const PositionAndRotation& pose);
};

/// The main camera, unless another is given.
inline Ref<Camera> cameraOrMain(const Ref<Camera>& optionalCamera) {
    return optionalCamera ? optionalCamera : Camera::main();
}

}  // namespace quellor
