#pragma once

#include "engine/physics/joints.h"
#include "engine/physics/rigidbody.h"
#include "game/prelude.h"

namespace quellor {

/// Hinges one body to another when it starts, however far apart they are.
class AttachHingeJointWhenClose : public Component {
public:
    Ref<Rigidbody> primaryRb, connectedRb;

protected:
    void OnStart() override { primaryRb->object().add<HingeJoint>()->connectedBody = connectedRb; }
};

/// Runs the motor of the hinge on its object towards upright, at the speed the motor was given.
class BalanceHingeJoint : public Component {
public:
    Ref<HingeJoint> joint;
    float targetVelocityMagnitude = 0;

    /// The shortest turn from the second angle back to the first.
    static float getDegAngleDelta(float angle1, float angle2) { return -deltaAngle(angle1, angle2); }

protected:
    void OnStart() override;
    void OnFixedUpdate() override;
};

/// Builds a chain of jointed parts upwards from its object when `spawn` is set.
class SimpleRope : public Component {
public:
    Ref<Object> partPrefab;  ///< With a `Rigidbody` and a `CharacterJoint`.
    Ref<Object> parentObject;
    int lenght = 1;
    float partDistance = 0.21f;
    bool reset = false;  ///< Destroys every object tagged "CanBeGrabben", as the parts should be.
    bool spawn = false;
    bool snapFirst = false, snapLast = false;  ///< Fix that end in place.

    void Spawn();

protected:
    void OnUpdate() override;

private:
    Ref<Rigidbody> addPart(int index) const;
};

}  // namespace quellor
