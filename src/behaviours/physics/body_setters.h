#pragma once

#include "engine/physics/rigidbody.h"
#include "engine/tween/tween.h"
#include "game/prelude.h"

namespace quellor {

/// Gives an object a body when it starts.
class AddRigidBody : public Component {
public:
    Ref<Object> target;

protected:
    void OnStart() override { target->getOrAdd<Rigidbody>(); }
};

/// Takes an object's body away when it starts.
class RemoveRigidBody : public Component {
public:
    Ref<Object> target;

protected:
    void OnStart() override { destroy(target->get<Rigidbody>()); }
};

/// Holds a body still, or lets it go, when enabled.
class SetKinematic : public Component {
public:
    Ref<Rigidbody> rb;
    bool isKinematic = false;

protected:
    void OnEnable() override { rb->isKinematic = isKinematic; }
};

/// Keeps a body at one velocity, whatever it meets.
class MaintainConstantRigibodyVelocity : public Component {
public:
    Vec3 velocity;
    Ref<Rigidbody> rb;

protected:
    void OnFixedUpdate() override { rb->velocity = velocity; }
};

/// A mark without any effect.
class KeepRigidbodyVerlocityStatic : public Component {};

/// Eases the world's gravity to another when enabled. The change outlives the level unless it is restored.
class SetGravity : public Component {
public:
    Vec3 targetGravity;
    float duration = 0;
    bool restoreOnDisable = false;
    Vec3 originalGravity;
    Tween tween;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
};

}  // namespace quellor
