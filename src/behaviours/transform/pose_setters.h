#pragma once

#include "game/prelude.h"

namespace engine {
class Rigidbody;
}

namespace quellor {

/// Puts an object where this one is when enabled.
class SetPosition : public Component {
public:
    Ref<Transform> targetTransform;
    bool localSpace = false;

protected:
    void OnEnable() override;
};

/// Sets an object's scale when enabled.
class SetTransformScale : public Component {
public:
    Ref<Transform> target;
    Vec3 scale;

    void setScale() { target->setLocalScale(scale); }

protected:
    void OnEnable() override { setScale(); }
};

/// Gives an object this one's position, rotation and scale when it starts, at once or over a time.
class SetTransformation : public Component {
public:
    float animationDuration = 0;
    Ref<Transform> target;

protected:
    void OnStart() override;
};

/// Lets events that carry a number size and lift its object.
class ScriptableTransform : public Component {
public:
    void setScaleY(float scale);
    void setScale(float scale) { transform().setLocalScale(Vec3(scale)); }
    void setPositionY(float y);
};

/// Glues one object to another, every frame.
class SyncTransforms : public Component {
public:
    Ref<Transform> from, to;
    bool position = true, rotation = true, scale = true;

    void sync();

protected:
    void OnUpdate() override { sync(); }
};

/// Glues its object to the game's camera.
class SyncTransformWithCamera : public SyncTransforms {
protected:
    void OnEnable() override;
};

/// Keeps an object at a body's position, every physics step.
class SyncRigidbodyPositions : public Component {
public:
    Ref<Rigidbody> from;
    Ref<Transform> to;

protected:
    void OnFixedUpdate() override;
};

/// On a bone: undoes whatever stretching animation and IK have given it.
class LimbStretchHack : public Component {
public:
    Vec3 startPosition;

protected:
    void OnStart() override { startPosition = transform().localPosition(); }
    void OnLateUpdate() override { transform().setLocalPosition(startPosition); }
};

/// A mark without any effect.
class TransformChange : public Component {};

}  // namespace quellor
