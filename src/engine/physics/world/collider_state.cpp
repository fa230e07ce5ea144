/*
 * Keeps a collider's shape in line with its component and puts it on a body: that of its
 * `Rigidbody`, or else one of its own that follows the collider's pose. `refresh` must have
 * succeeded before `attach`, which relies on the shape, pose and carrier it sets.
 */
#include "engine/physics/world/collider_state.h"

#include "engine/physics/world/sanitize.h"

namespace engine {

bool ColliderState::refresh() {
    carrier = BodyState::of(collider.attachedBody());
    if (carrier && !carrier->rigidbody.detectCollisions) return false;
    const Solid solid = collider.solid();
    pose = collider.pose();
    if (solid.size == Vec3() || !isFinite(solid.size) || !isFinite(pose.position) || !isFinite(pose.rotation))
        return false;
    if (!shape || !shape->matches(solid)) {
        shape = std::make_unique<sim::Shape>(++lastId, solid);
        shape->owner = this;
    }
    return true;
}

void ColliderState::attach(int step) {
    shape->isTrigger = collider.isTrigger;
    shape->friction = atLeastZero(collider.friction);
    shape->bounciness = std::min(atLeastZero(collider.bounciness), 1.0f);
    shape->body = carrier ? &carrier->body : &ownBody;
    shape->offset = carrier ? carrier->pose.inverse() * pose : RigidPose();
    if (!carrier) {
        // After a gap in the steps the own body's pose is stale, and sweeping from there would
        // give it a false velocity.
        if (std::exchange(stepOnOwnBody, step) != step - 1) ownBody.setPose(pose);
        sweep(ownBody, pose);
    } else if (!collider.isTrigger) {
        carrier->addSolid(shape->boundsOnBody());
    }
}

}  // namespace engine
