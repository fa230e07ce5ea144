/*
 * Turns a joint into a link between two bodies, or between a body and the ground. When a joint
 * first takes hold, or is given another connected body, the relative pose is remembered; each
 * refresh then rebuilds both frames from that pose and the current fields. Anchors and neighbours
 * are passed on to the body states, which use them later in the step.
 */
#include "engine/physics/world/joint_state.h"

#include "engine/physics/world/sanitize.h"

namespace engine {
namespace {

Quat frameOf(Vec3 axis, Vec3 secondaryAxis) {
    Vec3 x = normalized(finiteOrZero(axis));
    // A zero, non-finite or parallel axis is replaced, so the frame stays a proper rotation.
    if (x == Vec3()) x = RIGHT;
    Vec3 z = normalized(glm::cross(x, finiteOrZero(secondaryAxis)));
    if (z == Vec3()) z = perpendicular(x);
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

}  // namespace

bool JointState::refresh(sim::Body& ground) {
    BodyState* own = BodyState::of(joint.get<Rigidbody>());
    BodyState* other = BodyState::of(joint.connectedBody);
    // A joint whose connected body is gone or switched off goes idle, instead of being tied to the
    // world. Its hold is kept, so the old pose applies again when the body returns.
    const bool hasLostOther = !other && (joint.connectedBody || (hold && !hold->isToWorld));
    if (!own || own == other || hasLostOther) return false;

    const bool isNew = !hold || hold->connectedBody != joint.connectedBody;
    if (isNew) takeHold(*own, other);
    link.a = &own->body;
    link.b = other ? &other->body : &ground;
    placeFrames(other);
    joint.configure(link);
    // Closes the gap between the anchors by a jump, as pulling them together would fling the body.
    if (joint.connectedAnchor && own->isFree() && (isNew || (other && other->hasJumped))) {
        own->jumpBy(link.b->pose() * link.frameB.position - link.a->pose() * link.frameA.position);
    }

    own->addAnchor(link.frameA.position);
    if (!other) return true;
    other->addAnchor(link.frameB.position);
    own->noteJointTo(*other);
    other->noteJointTo(*own);
    if (!joint.enableCollision) {
        own->neighbours.push_back(other);
        other->neighbours.push_back(own);
    }
    return true;
}

void JointState::takeHold(const BodyState& own, const BodyState* other) {
    RigidPose start{joint.transform().transformPoint(finiteOrZero(joint.anchor)), own.pose.rotation};
    if (other) {
        const Transform& space = other->rigidbody.transform();
        start = {space.inverseTransformPoint(start.position), glm::conjugate(space.rotation()) * start.rotation};
    }
    hold = Hold{joint.connectedBody, !other, start};
    link.impulses = {};
}

void JointState::placeFrames(const BodyState* other) {
    const Vec3 otherScale = other ? other->rigidbody.transform().worldScale() : Vec3(1);
    const Quat rest = joint.restRotation && isFinite(*joint.restRotation) ? *joint.restRotation : hold->start.rotation;
    link.frameA = {finiteOrZero(joint.anchor * joint.transform().worldScale()),
                   frameOf(joint.axis, joint.secondaryAxis)};
    // The start was stored without the other body's scale. At scale 2, a point 3 units away is
    // kept as 1.5 and becomes 3 again here.
    link.frameB = {finiteOrZero(joint.connectedAnchor.value_or(hold->start.position) * otherScale),
                   rest * link.frameA.rotation};
}

}  // namespace engine
