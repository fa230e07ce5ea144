/*
 * Registers joints with the physics world and translates their fields into the limits, motor and
 * drive of a sim::Link, from degrees to radians where needed. In link.turn, entry 0 is the twist
 * about the joint's axis, and 1 and 2 are the swings.
 */
#include "engine/physics/joints.h"

#include "engine/assets/registration.h"
#include "engine/physics/world/physics_world.h"

namespace engine {

RECORD(Spring, FIELDS(stiffness, damping, maxForce));
RECORD(JointMotor, FIELDS(targetVelocity, force, freeSpin));
COMPONENT(Joint, Component,
          FIELDS(connectedBody, anchor, connectedAnchor, restRotation, axis, secondaryAxis, enableCollision));
COMPONENT(HingeJoint, Joint, FIELDS(minAngle, maxAngle, motor));
COMPONENT(CharacterJoint, Joint, FIELDS(twistLimit, swingLimit));
COMPONENT(ConfigurableJoint, Joint, FIELDS(travel, minAngles, maxAngles, drive, targetRotation, targetAngularVelocity));

namespace {

constexpr sim::Range LOCKED{0, 0};

sim::Range angleRange(float low, float high) {
    // A side at 180 or beyond, or NaN, keeps the default of sim::Range. A high below the low is
    // raised to it: 50 to 20 becomes 50 to 50.
    sim::Range range;
    if (low > -180) range.low = std::min(low, 180.0f) * DEG_TO_RAD;
    if (high < 180) range.high = std::max({high * DEG_TO_RAD, range.low, -PI});
    return range;
}

}  // namespace

void Joint::OnEnable() {
    service<PhysicsWorld>().add(*this);
    object().getOrAdd<Rigidbody>();
}

void Joint::OnDisable() {
    service<PhysicsWorld>().remove(*this);
}

void HingeJoint::configure(sim::Link& link) const {
    link.travel.fill(LOCKED);
    link.turn = {angleRange(minAngle, maxAngle), LOCKED, LOCKED};
    link.motorSpeed = finiteOr(motor.targetVelocity, 0) * DEG_TO_RAD;
    link.motorTorque = {-motor.force, motor.force};
    // Takes away the torque that works against the target's direction: force 500 leaves 0 to 500
    // for a positive speed and -500 to 0 for a negative one.
    if (motor.freeSpin) (link.motorSpeed < 0 ? link.motorTorque.high : link.motorTorque.low) = 0;
}

void CharacterJoint::configure(sim::Link& link) const {
    link.travel.fill(LOCKED);
    link.turn.fill(angleRange(-swingLimit, swingLimit));
    // Must follow the fill, which gives the twist the swing's limit too.
    link.turn[0] = angleRange(-twistLimit, twistLimit);
}

void ConfigurableJoint::configure(sim::Link& link) const {
    // The link's frames must be set before this call, since the target is turned into the joint's
    // frame through them.
    const Quat intoJoint = glm::conjugate(link.frameB.rotation);
    const bool hasTarget = targetRotation && isFinite(*targetRotation);
    link.drive = drive;
    link.driveRotation = hasTarget ? intoJoint * *targetRotation * link.frameA.rotation : Quat();
    link.driveVelocity = intoJoint * finiteOrZero(targetAngularVelocity);

    const Vec3 wanted = sim::turnAngles(link.driveRotation);
    for (int i = 0; i < 3; ++i) {
        link.travel[i] = {-std::abs(travel[i]), std::abs(travel[i])};
        link.turn[i] = angleRange(minAngles[i], maxAngles[i]);
        // Limits of -20 to 20 with a target at 35 become -20 to 35.
        if (hasTarget) link.turn[i] = {std::min(link.turn[i].low, wanted[i]), std::max(link.turn[i].high, wanted[i])};
    }
}

}  // namespace engine
