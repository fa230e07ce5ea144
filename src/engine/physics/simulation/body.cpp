/*
 * Steps a Bullet rigid body by hand: `accelerate` applies acceleration, drag and frozen axes to
 * the velocity, and `move` carries the velocity over into the pose. Bullet tracks the center of
 * mass while callers deal in the pose of the body's origin, and `localCenter` converts between
 * them. The quaternion `rotation` must change together with Bullet's transform.
 */
#include "engine/physics/simulation/body.h"

namespace engine::sim {
namespace {

constexpr float MAX_SPEED = 200;
constexpr float MAX_ANGULAR_SPEED = 50;

// A NaN fails this comparison too, so it reaches the second line and becomes zero instead of
// spreading.
Vec3 limited(Vec3 velocity, float maxSpeed) {
    if (glm::dot(velocity, velocity) <= maxSpeed * maxSpeed) return velocity;
    return isFinite(velocity) ? clampLength(velocity, maxSpeed) : Vec3();
}

}  // namespace

Body::Body() : rigid(0, nullptr, nullptr) {
    rigid.setFlags(0);  // No gyroscopic forces.
    setMass(0, {}, {});
}

void Body::setMass(float mass, Vec3 inertia, Vec3 center) {
    rigid.setMassProps(mass, toBullet(mass > 0 ? inertia : Vec3()));
    rigid.setCollisionFlags(mass > 0 ? 0 : btCollisionObject::CF_KINEMATIC_OBJECT);
    rigid.updateInertiaTensor();
    if (glm::distance(center, localCenter) < 1e-4f) return;  // Rounding must not nudge a body at rest.
    // `pose()` depends on `localCenter`, so it is read before the change and restored after it,
    // which keeps the origin in place.
    const RigidPose kept = pose();
    localCenter = center;
    setPose(kept);
}

void Body::setFreedom(Vec3 linear, Vec3 angular) {
    rigid.setLinearFactor(toBullet(linear));
    rigid.setAngularFactor(toBullet(angular));
}

void Body::setPose(const RigidPose& pose) {
    rotation = pose.rotation;
    rigid.setCenterOfMassTransform(toBullet(RigidPose{centerAt(pose), rotation}));
}

void Body::setVelocity(Vec3 linear, Vec3 angular) {
    rigid.setLinearVelocity(toBullet(linear));
    rigid.setAngularVelocity(toBullet(angular));
}

void Body::headFor(const RigidPose& target, float seconds) {
    // Centers are compared, not origins, because Bullet's linear velocity is the center's. A
    // center 0.1 away with 0.02 seconds to go needs a speed of 5.
    setVelocity((centerAt(target) - center()) / seconds, turnBetween(rotation, target.rotation) / seconds);
}

void Body::accelerate(float seconds) {
    // Dividing slows a body without ever reversing it, however large a positive drag is: drag 50
    // over 0.02 seconds halves the speed.
    const Vec3 linear = limited(velocity() + acceleration * seconds, MAX_SPEED) / (1 + drag * seconds);
    const Vec3 angular = limited(angularVelocity(), MAX_ANGULAR_SPEED) / (1 + angularDrag * seconds);
    setVelocity(linear * fromBullet(rigid.getLinearFactor()), angular * fromBullet(rigid.getAngularFactor()));
}

void Body::move(float seconds) {
    // Limits whatever was added since `accelerate`. A body without mass is exempt, so that the
    // velocity from `headFor` takes it the whole way.
    if (isDynamic()) setVelocity(limited(velocity(), MAX_SPEED), limited(angularVelocity(), 2 * MAX_ANGULAR_SPEED));
    const Vec3 halfTurn = angularVelocity() * (seconds / 2);
    // A quaternion holds half the angle, hence `halfTurn`. The sum is longer than 1, so it must be
    // normalized or the error would grow with each step.
    rotation = glm::normalize(Quat(1, halfTurn) * rotation);
    rigid.setCenterOfMassTransform(toBullet(RigidPose{center() + velocity() * seconds, rotation}));
}

}  // namespace engine::sim
