#pragma once

#include "engine/tween/ease.h"
#include "game/util/value_types.h"

namespace quellor {

/// Turns an object to a marker's rotation when enabled.
class RotateTo : public Component {
public:
    Ref<Transform> rotatedObject;
    float duration = 0;
    Ref<Transform> optionalTarget;  ///< The marker; unset means its own object.
    bool localSpace = false;        ///< The marker's world rotation becomes the object's local one.
    Ease ease = Ease::Linear;

protected:
    void OnEnable() override;
};

/// Turns an object by some angles when it starts, and again on request.
class RotateBy : public Component {
public:
    Ref<Transform> target;
    Vec3 angleDelta;
    float duration = 0.5f;
    Ease ease = Ease::Linear;
    bool localSpace = false;

    void rotate();

protected:
    void OnStart() override { rotate(); }
};

/// Spins an object about its own axes.
class RotateConstantly : public Component {
public:
    Ref<Transform> target;
    Vec3 angleDelta;  ///< Degrees a second.
    bool localSpace = false;
    float multiplier = 1;

    void setMultiplier(float factor) { multiplier = factor; }

protected:
    void OnUpdate() override;
};

/// Turns an object towards another when enabled, and can keep it so.
class RotateToFaceTarget : public Component {
public:
    Ref<Transform> targetToFace;
    Ref<Transform> rotatedObject;
    float duration = 0.5f;
    bool rotateConstantlyInUpdate = false;
    Vec3 offset;  ///< A further turn, in degrees.
    FlagsVector3 ignoreAxis;
    Quat offsetQuaternion;

    Quat getTargetRotation();

protected:
    void OnEnable() override;
    void OnUpdate() override;
};

/// Spins its object about its up axis.
class Rotator : public Component {
public:
    float speed = 0;  ///< Degrees a second.

protected:
    void OnUpdate() override { transform().rotate(UP * (speed * Time::delta())); }
};

/// Spins its object slowly, like a prize on show.
class RotatingItem : public Component {
public:
    Vec3 rotationNormal;  ///< Zero means up.

protected:
    void OnStart() override;
    void OnUpdate() override;
};

/// Holds a rotation in the world, whatever a parent or an animation does.
class MaintainRotation : public Component {
public:
    Vec3 rotation;
    Ref<Transform> optionalTransform;  ///< Unset means its own.
    Quat rotationQuaternion;

protected:
    void OnEnable() override { rotationQuaternion = euler(rotation); }
    void OnLateUpdate() override;
};

}  // namespace quellor
