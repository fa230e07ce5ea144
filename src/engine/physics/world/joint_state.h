#pragma once

#include "engine/physics/joints.h"
#include "engine/physics/simulation/link.h"
#include "engine/physics/world/body_state.h"

namespace engine {

/// The simulation's side of an enabled `Joint`.
class JointState {
public:
    Joint& joint;
    sim::Link link;

    explicit JointState(Joint& joint) : joint(joint) {}

    /// Brings the link up to date, and tells whether it holds anything.
    bool refresh(sim::Body& ground);

private:
    /// How the body stood in the connected body's space when the joint took hold.
    struct Hold {
        Ref<Rigidbody> connectedBody;
        bool isToWorld = false;
        RigidPose start;
    };

    void takeHold(const BodyState& own, const BodyState* other);
    void placeFrames(const BodyState* other);

    std::optional<Hold> hold;
};

}  // namespace engine
