#pragma once

#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <array>

#include "engine/physics/simulation/bullet_math.h"
#include "engine/physics/spring.h"

namespace engine::sim {

/// Something that moves as one piece: freely, or, without mass, at whatever velocity it is given.
class Body {
public:
    Vec3 acceleration;
    float drag = 0;
    float angularDrag = 0;
    Pin pin;
    std::array<float, 6> pinImpulses{};

    Body();

    /// `inertia` is about the body's own axes through `center`, which is in the body's space.
    void setMass(float mass, Vec3 inertia, Vec3 center);
    /// 1 for each world axis that the body may move along or turn about, 0 for the others.
    void setFreedom(Vec3 linear, Vec3 angular);
    bool isDynamic() const { return rigid.getInvMass() > 0; }
    bool isMoving() const { return isDynamic() || velocity() != Vec3() || angularVelocity() != Vec3(); }

    RigidPose pose() const { return {center() - rotation * localCenter, rotation}; }
    void setPose(const RigidPose& pose);
    Vec3 center() const { return fromBullet(rigid.getCenterOfMassPosition()); }
    Vec3 centerAt(const RigidPose& pose) const { return pose * localCenter; }

    Vec3 velocity() const { return fromBullet(rigid.getLinearVelocity()); }
    Vec3 angularVelocity() const { return fromBullet(rigid.getAngularVelocity()); }
    void setVelocity(Vec3 linear, Vec3 angular);
    /// Takes the velocity that reaches `target` in `seconds`.
    void headFor(const RigidPose& target, float seconds);
    void addAngularImpulse(Vec3 impulse) { rigid.applyTorqueImpulse(toBullet(impulse)); }

    void accelerate(float seconds);
    void move(float seconds);

    btRigidBody& native() { return rigid; }

private:
    btRigidBody rigid;
    Vec3 localCenter;
    Quat rotation;
};

}  // namespace engine::sim
