/*
 * Gathers what game code asks of a body between physics steps. Forces change the velocity at once,
 * while moves, jumps and the moments of off-center forces wait in private fields that `BodyState`,
 * a friend, can reach. `OnEnable` adds the body to the `PhysicsWorld` service and `OnDisable`
 * removes it.
 */
#include "engine/physics/rigidbody.h"

#include "engine/assets/registration.h"
#include "engine/physics/world/physics_world.h"

namespace engine {

ENUM(ForceMode, Force, Impulse, VelocityChange, Acceleration);
COMPONENT(Rigidbody, Component,
          FIELDS(mass, drag, angularDrag, useGravity, isKinematic, detectCollisions, freezePosition, freezeRotation,
                 velocity, angularVelocity));

void Axes::read(const Node& node, const Reader&) {
    std::string letters;
    readValue(letters, node);
    // Order and repeats do not matter, and `write` puts the letters back in order: `zx` is read as
    // x and z, then written as `xz`.
    if (letters.find_first_not_of("xyz") != std::string::npos) node.fail("expected some of the letters xyz");
    const auto has = [&](char letter) { return letters.find(letter) != std::string::npos; };
    *this = {has('x'), has('y'), has('z')};
}

Node Axes::write(const Writer&) const {
    return writeValue(std::string(x ? "x" : "") + (y ? "y" : "") + (z ? "z" : ""));
}

Vec3 Rigidbody::position() const {
    return transform().position();
}

void Rigidbody::setPosition(Vec3 position) {
    transform().setPosition(position);
    pendingMove.reset();
    hasJumped = true;
}

void Rigidbody::movePosition(Vec3 position) {
    if (accepts(position)) pendingMove = position;
}

void Rigidbody::addForce(Vec3 force, ForceMode mode) {
    push(force, mode);
}

void Rigidbody::addForceAtPosition(Vec3 force, Vec3 point, ForceMode mode) {
    if (!accepts(point)) return;
    const Vec3 impulse = push(force, mode);
    offCenterImpulse += impulse;
    // The center of mass is not needed here: for a center c, the angular impulse of the summed
    // pushes is `impulseMoment` minus the cross product of c and `offCenterImpulse`.
    impulseMoment += glm::cross(point, impulse);
}

void Rigidbody::OnEnable() {
    service<PhysicsWorld>().add(*this);
}

void Rigidbody::OnDisable() {
    service<PhysicsWorld>().remove(*this);
}

Vec3 Rigidbody::push(Vec3 force, ForceMode mode) {
    if (!accepts(force) || isKinematic) return {};
    const bool isLasting = mode == ForceMode::Force || mode == ForceMode::Acceleration;
    const bool feelsMass = mode == ForceMode::Force || mode == ForceMode::Impulse;
    // With a usable mass of 2, a step of 0.02 and a force of 10, Force adds 0.1 to the speed,
    // Acceleration 0.2, Impulse 5 and VelocityChange 10.
    const Vec3 change = force * (isLasting ? Time::FIXED_DELTA : 1) / (feelsMass ? usableMass(mass) : 1);
    velocity += change;
    return change * usableMass(mass);
}

bool Rigidbody::accepts(Vec3 value) const {
    if (!isFinite(value)) logError("{} was given a vector that is not finite", describe());
    return isFinite(value);
}

}  // namespace engine
