#pragma once

#include "engine/physics/collider.h"
#include "engine/physics/simulation/shape.h"
#include "engine/physics/world/body_state.h"

namespace engine {

/// The simulation's side of an enabled `Collider`.
class ColliderState {
public:
    Collider& collider;
    const int id;  ///< Lasts through changes of shape.
    std::unique_ptr<sim::Shape> shape;
    RigidPose pose;
    BodyState* carrier = nullptr;
    sim::Body ownBody;  ///< Carries the shape when no `Rigidbody` does.

    /// Ids are drawn from `lastId`.
    ColliderState(Collider& collider, int& lastId) : collider(collider), id(++lastId), lastId(lastId) {}

    static ColliderState& of(const sim::Shape& shape) { return *static_cast<ColliderState*>(shape.owner); }

    /// Brings the shape, pose and carrier up to date, and tells whether there is anything to touch.
    bool refresh();
    /// Puts the shape on its body for the step with that number.
    void attach(int step);

private:
    int& lastId;
    int stepOnOwnBody = -1;
};

}  // namespace engine
