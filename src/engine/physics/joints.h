#pragma once

#include <optional>

#include "engine/physics/spring.h"
#include "engine/scene/component.h"

namespace engine {

class Rigidbody;

namespace sim {
struct Link;
}

/// Ties the body on its object, which it adds if need be, to another body or to the world. It takes hold in the next
/// physics step, and lets go when the other body is switched off or destroyed.
class Joint : public Component {
public:
    Ref<Rigidbody> connectedBody;  ///< Unset for the world.
    Vec3 anchor;                   ///< In its own space.
    /// In the connected body's space. Left out, it is wherever `anchor` is when the joint takes hold. Given, a free
    /// body jumps there at that moment.
    std::optional<Vec3> connectedAnchor;
    /// Its rotation in the connected body's space at which all angles are 0. Left out, as it is when it takes hold.
    std::optional<Quat> restRotation;
    Vec3 axis = RIGHT;             ///< The joint's x axis, in its own space.
    Vec3 secondaryAxis = UP;       ///< Roughly the joint's y axis.
    bool enableCollision = false;  ///< Between the two bodies.

    /// Fills in how this kind of joint may move.
    virtual void configure(sim::Link& link) const = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

struct JointMotor {
    float targetVelocity = 0;  ///< Degrees per second about the joint's axis.
    float force = 0;           ///< The most torque it has; 0 switches it off.
    bool freeSpin = false;     ///< Never brakes.
};

/// Turns about `axis` only.
///
///     - HingeJoint: {axis: [0, 0, 1], maxAngle: 90, motor: {targetVelocity: 45, force: 500}}
class HingeJoint : public Joint {
public:
    float minAngle = -180;  ///< 180 either way is no limit.
    float maxAngle = 180;
    JointMotor motor;

    void configure(sim::Link& link) const override;
};

/// A ball joint that twists about `axis` and swings away from it, each up to an angle either way.
class CharacterJoint : public Joint {
public:
    float twistLimit = 30;
    float swingLimit = 40;

    void configure(sim::Link& link) const override;
};

/// A free ball joint, unless its fields say otherwise. This one makes a handle for a puppet's limb:
///
///     - ConfigurableJoint: {connectedBody: ../Hero/Puppet/LeftHand, connectedAnchor: [0, 0, 0]}
class ConfigurableJoint : public Joint {
public:
    Vec3 travel;  ///< How far it may slide either way along each of the joint's axes.
    /// Twist about the joint's x axis, and swing about y and z. 180 either way is no limit.
    Vec3 minAngles{-180};
    Vec3 maxAngles{180};
    Spring drive;  ///< Turns it towards `targetRotation`.
    /// In the connected body's space; left out, its rest. The limits widen to let it get there.
    std::optional<Quat> targetRotation;
    Vec3 targetAngularVelocity;  ///< Radians per second, in the connected body's space.

    void configure(sim::Link& link) const override;
};

}  // namespace engine
