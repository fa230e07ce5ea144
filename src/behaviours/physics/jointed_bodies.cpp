/*
 * Joins bodies with hinges and character joints, and drives one hinge's motor to keep its object
 * upright. The balancer takes the motor's speed at start, then changes only its sign on each
 * physics step. The rope turns its two flags into one-time actions, and links each new part to the
 * one before it.
 */
#include "behaviours/physics/jointed_bodies.h"

namespace quellor {

COMPONENT(AttachHingeJointWhenClose, Component, FIELDS(primaryRb, connectedRb));
COMPONENT(BalanceHingeJoint, Component);
COMPONENT(SimpleRope, Component,
          FIELDS(partPrefab, parentObject, lenght, partDistance, reset, spawn, snapFirst, snapLast), ACTIONS(Spawn));

void BalanceHingeJoint::OnStart() {
    joint = get<HingeJoint>();
    // The sign is dropped here because each physics step chooses it anew from the lean.
    targetVelocityMagnitude = std::abs(joint->motor.targetVelocity);
}

void BalanceHingeJoint::OnFixedUpdate() {
    if (transform().rotation() == Quat()) return;
    // A z of 350 gives a lean of -10 and a positive velocity; a z of 10 gives 10 and a negative
    // one.
    const float lean = getDegAngleDelta(transform().localEulerAngles().z, 0);
    joint->motor.targetVelocity = lean < 0 ? targetVelocityMagnitude : -targetVelocityMagnitude;
}

void SimpleRope::OnUpdate() {
    // Resetting comes before spawning, so when both flags are set the old parts go and the new
    // ones stay.
    if (std::exchange(reset, false)) {
        for (const Ref<Object>& part : findObjectsWithTag("CanBeGrabben")) destroy(part);
    }
    if (std::exchange(spawn, false)) Spawn();
}

void SimpleRope::Spawn() {
    // Rounds down: the default length 1 at distance 0.21 gives 4 parts. A distance of 0 gives none
    // instead of dividing by zero.
    const int count = partDistance == 0 ? 0 : truncateToInt(static_cast<float>(lenght) / partDistance);
    Ref<Rigidbody> previous;
    for (int i = 0; i < count; ++i) {
        const Ref<Rigidbody> part = addPart(i);
        if (previous) {
            part->get<CharacterJoint>()->connectedBody = previous;
        } else {
            // The first part has no predecessor to be joined to.
            destroy(part->get<CharacterJoint>());
        }
        if ((snapFirst && i == 0) || (snapLast && i == count - 1))
            part->freezePosition = part->freezeRotation = Axes::ALL;
        previous = part;
    }
}

Ref<Rigidbody> SimpleRope::addPart(int index) const {
    Transform& parent = parentObject->transform();
    // The first part sits one `partDistance` above this object, not on it.
    const Vec3 place = transform().position() + UP * (partDistance * static_cast<float>(index + 1));
    const Ref<Object> part = instantiate(partPrefab, place, euler(180, 0, 0), parent);
    part->setName(std::to_string(parent.childCount()));
    return part->get<Rigidbody>();
}

}  // namespace quellor
