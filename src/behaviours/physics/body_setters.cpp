/*
 * Changes physics settings at points of a component's life; SetGravity alone works over time,
 * remembering the old gravity in OnEnable for OnDisable to restore.
 */
#include "behaviours/physics/body_setters.h"

#include "engine/physics/physics.h"

namespace quellor {

COMPONENT(AddRigidBody, Component, FIELDS(target));
COMPONENT(RemoveRigidBody, Component, FIELDS(target));
COMPONENT(SetKinematic, Component, FIELDS(rb, isKinematic));
COMPONENT(MaintainConstantRigibodyVelocity, Component, FIELDS(velocity, rb));
COMPONENT(KeepRigidbodyVerlocityStatic, Component);
COMPONENT(SetGravity, Component, FIELDS(targetGravity, duration, restoreOnDisable));

void SetGravity::OnEnable() {
    originalGravity = gravity();
    tween = tween::value(this, gravity, setGravity, targetGravity, duration);
}

void SetGravity::OnDisable() {
    if (!restoreOnDisable) return;
    setGravity(originalGravity);
    // A tween left running would write over the gravity just restored.
    tween.kill();
}

void SetGravity::OnDestroy() {
    // The tween ends with this component, and must not leave the world halfway.
    if (tween) setGravity(targetGravity);
}

}  // namespace quellor
