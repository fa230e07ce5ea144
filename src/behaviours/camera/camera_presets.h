#pragma once

#include "behaviours/camera/camera_multi_target.h"
#include "engine/tween/tween.h"

namespace quellor {

class CameraMultiTargetDefinition;

/// What both kinds of preset share: a framing, and the objects to frame, ready to be given to the camera.
class CameraPreset : public Component {
public:
    /// The eight numbers below, in their order.
    using Values = std::array<float, 8>;

    float pitch = 0;
    float yaw = 0;
    float roll = 0;
    float paddingLeft = 0;
    float paddingRight = 0;
    float paddingUp = 0;
    float paddingDown = 0;
    float moveSmoothTime = 0;
    List<Ref<Object>> cameraGameObjects;  ///< Left empty, the camera keeps the targets it has.
    bool assignOnStart = false;
    bool orientCameraImmediatelyWhenAssigned = false;
    Ref<Camera> optionalCamera;

    Values values() const;
    void setValues(const Values& values);
    Ref<Camera> getCamera() const { return cameraOrMain(optionalCamera); }
    virtual void assignToCamera() { assignTo(findFraming()); }
    /// At once. Does nothing without a `framing`.
    void assignTo(const Ref<CameraMultiTarget>& framing);
    void addCameraObject(Ref<Object> added) { cameraGameObjects.push_back(std::move(added)); }
    void removeCameraObject(const Ref<Object>& removed) { cameraGameObjects.remove(removed); }

    // For authoring.
    void saveCameraGameObjects() { cameraGameObjects = *findFraming()->GetTargets(); }
    void saveCurrentCameraState();
    void findChildCameraObjects();
    void orientCameraInEditor();
    /// A copy of the values and the list that is on no object.
    std::unique_ptr<CameraMultiTargetDefinition> clone() const;

protected:
    void OnStart() override;

    virtual Ref<CameraMultiTarget> findFraming() const = 0;
    /// A list of the camera's own: what the preset's list loses later stays framed.
    virtual void assignTargets(CameraMultiTarget& framing) {
        framing.SetTargets(CameraMultiTarget::SharedTargets(cameraGameObjects));
    }
    void finishAssigning(CameraMultiTarget& framing);
};

/// A camera set-up that is assigned at once.
class CameraMultiTargetDefinition : public CameraPreset {
protected:
    Ref<CameraMultiTarget> findFraming() const override;
};

/// A camera set-up whose values can take over gradually.
class CameraMultiTargetDefinitionV2 : public CameraPreset {
public:
    float smoothTransitionDuration = 0;
    float currentTransitionRatio = 0;
    Tween tween;

    void assignToCamera() override { assignTo(findFraming(), true); }
    void assignTo(const Ref<CameraMultiTarget>& framing, bool respectSmoothTransition);

protected:
    void OnDisable() override { tween.kill(); }

    Ref<CameraMultiTarget> findFraming() const override;
    void assignTargets(CameraMultiTarget& framing) override;
};

/// Marks an object for a preset's `findChildCameraObjects`.
class CameraObject : public Component {};

/// Blends three presets by where a control point stands along its own x axis, from -0.5 to 0.5.
class CameraBlendLine : public Component {
public:
    Ref<Transform> controlPoint;
    Ref<CameraMultiTargetDefinition> fromCamera;
    Ref<CameraMultiTargetDefinition> centerCamera;
    Ref<CameraMultiTargetDefinition> toCamera;
    Ref<CameraMultiTargetDefinition> currentCamera;
    Ref<CameraMultiTarget> cameraTarget;
    float ratio = 0;

    /// -1 is `fromCamera`, 0 `centerCamera` and 1 `toCamera`.
    void setTime(float time);

protected:
    void OnStart() override;
    void OnUpdate() override;
};

/// Blends two presets by a ratio that an event supplies.
class FadeCameraMultiTarget : public Component {
public:
    Ref<CameraMultiTargetDefinition> from;
    Ref<CameraMultiTargetDefinition> to;
    Ref<CameraMultiTargetDefinition> current;

    void setTime(float time);

protected:
    void OnStart() override { current = object().add<CameraMultiTargetDefinition>(); }
};

/// Takes one object out of a preset when enabled.
class RemoveGameObjectFromCameraDefinition : public Component {
public:
    Ref<CameraMultiTargetDefinition> definition;
    Ref<Object> objectToRemove;
    bool assignToCameraOnRemoval = false;

    void remove();

protected:
    void OnEnable() override { remove(); }
};

/// Spares the player a long flight: snaps the camera into place when it starts far from it.
class OrientCameraImmediatelyWhenFar : public Component {
protected:
    Routine OnStartRoutine() override;
};

/// Blending of presets, and placing the main camera before a flat layout.
class CameraUtils {
public:
    /// `t` is clamped to 0..1. The lists of objects are left alone.
    static void blendCamera(float t, const CameraPreset& from, const CameraPreset& to, CameraPreset& current);
    /// The distances at which the half-extents just fit, across and upright.
    static Vec2 calculateLimits(const Camera& camera, float halfWidth, float halfHeight);
    static Vec3 getCameraPositionForBounds(float width, float height);
    static void cameraToPlaneParallelToCameraPlane(float width, float height);
    static void cameraToBounds(const Bounds& box);
};

}  // namespace quellor
