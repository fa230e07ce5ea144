/*
 * Carries one `Rigidbody` into the simulation and back. The transform is read first, then
 * colliders and joints add bounds, anchors and neighbours, and only then can the mass be spread
 * and the fields be copied. After the step a free body drives its transform, while a kinematic one
 * is swept towards its destination and then set exactly on it. The transform noted at the end
 * tells the next step whether something else has moved a free body.
 */
#include "engine/physics/world/body_state.h"

#include "engine/physics/world/sanitize.h"

namespace engine {
namespace {

constexpr float MAX_SWEEP = 3;
/// The least inertia per unit of mass of a jointed body. A link that spins too easily shakes under tension.
constexpr float JOINTED_INERTIA = 0.2f;

Vec3 freedom(Axes frozen) {
    return Vec3(!frozen.x, !frozen.y, !frozen.z);
}

}  // namespace

void sweep(sim::Body& body, const RigidPose& target) {
    const RigidPose now = body.pose();
    const float distance = glm::distance(now.position, target.position);
    const bool isThere = distance < 1e-5f && glm::length(turnBetween(now.rotation, target.rotation)) < 1e-5f;
    // A move of 2 units gets a velocity that other bodies can feel, while one of 4 is placed at
    // once with no velocity. So is a body that has already arrived, which leaves it at rest.
    if (!isThere && distance <= MAX_SWEEP) return body.headFor(target, Time::FIXED_DELTA);
    body.setPose(target);
    body.setVelocity({}, {});
}

BodyState::BodyState(Rigidbody& rigidbody) : rigidbody(rigidbody) {
    rigidbody.state = this;
}

bool BodyState::passesThrough(const BodyState& other) const {
    // An unset group matches nothing, not even another unset one.
    if (rigidbody.group && rigidbody.group == other.rigidbody.group) return true;
    return std::ranges::find(neighbours, &other) != neighbours.end();
}

void BodyState::readTransform() {
    pose = poseOf(rigidbody.transform());
    // The exchange stands first so that the flag is used up whatever the other tests say.
    // Kinematic bodies may be moved through their transform without this counting as a jump, since
    // `sweep` judges the distance.
    hasJumped = std::exchange(rigidbody.hasJumped, false) || !noted || (isFree() && pose != *noted);
    if (hasJumped) body.setPose(pose);
    if (isFree() && rigidbody.pendingMove) body.setPose({*rigidbody.pendingMove, pose.rotation});
    rigidbody.isHeld = false;
    extent.reset();
    anchors.clear();
    neighbours.clear();
}

void BodyState::addSolid(const Bounds& bounds) {
    if (!extent) extent = bounds;
    extent->encapsulate(bounds);
}

void BodyState::jumpBy(Vec3 offset) {
    body.setPose({body.pose().position + offset, body.pose().rotation});
    hasJumped = true;
}

void BodyState::readFields(Vec3 gravity) {
    distributeMass();
    // Taken before the kinematic case returns, so that such a body drops its impulses instead of
    // keeping them for when it is free.
    const Vec3 impulse = std::exchange(rigidbody.offCenterImpulse, {});
    const Vec3 moment = std::exchange(rigidbody.impulseMoment, {});
    if (!isFree()) return sweep(body, {rigidbody.destination(), pose.rotation});

    body.acceleration = rigidbody.useGravity ? gravity : Vec3();
    body.drag = atLeastZero(rigidbody.drag);
    body.angularDrag = atLeastZero(rigidbody.angularDrag);
    body.pin = rigidbody.pin;
    body.setFreedom(freedom(rigidbody.freezePosition), freedom(rigidbody.freezeRotation));
    body.setVelocity(finiteOrZero(rigidbody.velocity), finiteOrZero(rigidbody.angularVelocity));
    // Shifts the moment from the origin to the centre of mass. An upward impulse of 2 at x = 3 has
    // moment 6; with the centre at x = 1 this leaves 6 - 2 = 4. It needs the centre from
    // `distributeMass`, and must follow `setVelocity`, which would overwrite the spin.
    body.addAngularImpulse(moment - glm::cross(body.center(), impulse));
}

void BodyState::writeBack() {
    rigidbody.velocity = body.velocity();
    rigidbody.angularVelocity = body.angularVelocity();
    const std::optional<Vec3> move = std::exchange(rigidbody.pendingMove, std::nullopt);
    if (isFree()) {
        rigidbody.transform().setPositionAndRotation(body.pose().position, body.pose().rotation);
        return;
    }
    body.setPose({move.value_or(pose.position), pose.rotation});
    if (move) rigidbody.transform().setPosition(*move);
}

void BodyState::noteTransform() {
    noted = poseOf(rigidbody.transform());
}

void BodyState::distributeMass() {
    const Bounds box = extent.value_or(Bounds{{}, Vec3(1)});
    const Vec3 squares = box.size * box.size;
    // Inertia of a solid box per unit of mass. Size (1, 2, 3) gives (13, 10, 5) / 12, about (1.08,
    // 0.83, 0.42); an anchor 1 unit from the centre then raises the last to 0.5.
    Vec3 inertia = glm::max((squares.x + squares.y + squares.z - squares) / 12.0f, 1e-4f);
    for (Vec3 anchor : anchors) {
        inertia = glm::max(inertia, std::max(JOINTED_INERTIA, glm::dot(anchor - box.center, anchor - box.center) / 2));
    }
    const float mass = isFree() ? usableMass(rigidbody.mass) : 0;
    body.setMass(mass, inertia * mass, box.center);
}

}  // namespace engine
