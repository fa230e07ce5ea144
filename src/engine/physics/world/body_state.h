#pragma once

#include "engine/math/geometry.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/simulation/body.h"

namespace engine {

/// Sends a body that nothing can stop towards `target` in the coming step; a leap too long for a movement is a jump.
void sweep(sim::Body& body, const RigidPose& target);

/// The simulation's side of an enabled `Rigidbody`. A step calls its functions in the order they stand here.
class BodyState {
public:
    Rigidbody& rigidbody;
    sim::Body body;
    RigidPose pose;  ///< Of its transform, at the start of the step.
    bool hasJumped = false;
    std::vector<const BodyState*> neighbours;  ///< Jointed to it, and so not bumped into.

    explicit BodyState(Rigidbody& rigidbody);
    BodyState(const BodyState&) = delete;
    ~BodyState() { rigidbody.state = nullptr; }

    /// Null for a body that is unset or switched off.
    static BodyState* of(const Ref<Rigidbody>& rigidbody) { return rigidbody ? rigidbody->state : nullptr; }
    bool isFree() const { return !rigidbody.isKinematic; }
    bool passesThrough(const BodyState& other) const;

    void readTransform();
    /// Both take places in the body's space.
    void addSolid(const Bounds& bounds);
    void addAnchor(Vec3 anchor) { anchors.push_back(anchor); }
    void noteJointTo(const BodyState& other) { rigidbody.isHeld |= isFree() && !other.isFree(); }
    void jumpBy(Vec3 offset);
    void readFields(Vec3 gravity);
    void writeBack();
    /// Once every body has written back, since a parent's doing so moves its children.
    void noteTransform();

private:
    void distributeMass();

    std::optional<RigidPose> noted;
    std::optional<Bounds> extent;
    std::vector<Vec3> anchors;
};

}  // namespace engine
