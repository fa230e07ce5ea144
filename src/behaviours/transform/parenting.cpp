/*
 * Rearranges a child and its parent at the moment a component is enabled; the two SetParent kinds
 * can also be called from events. Where a pose is carried over, it is read before the step that
 * would change it.
 */
#include "behaviours/transform/parenting.h"

#include "behaviours/motion/steps.h"

namespace quellor {

COMPONENT(SetParent, Component, FIELDS(parent, child, keepSameLocalPosition), ACTIONS(setParent));
COMPONENT(SetParentWithOrientation, Component, FIELDS(parent, child, waitForEndOfFrame, orientation),
          ACTIONS(setParent, doSetParent));
COMPONENT(SetGrandparentAsParent, Component, FIELDS(optionalTransform, grandCount));
COMPONENT(ResetChildPositionAndMoveParent, Component, FIELDS(child, parent));
COMPONENT(TransferOrientationToParent, Component, FIELDS(child));

void SetParent::setParent() {
    // Read before the change of parent, which can alter it. A child at local (1, 0, 0) then ends
    // at (1, 0, 0) under the new parent.
    const Vec3 before = child->localPosition();
    child->setParent(parent);
    if (keepSameLocalPosition) child->setLocalPosition(before);
}

void SetParentWithOrientation::OnEnable() {
    if (waitForEndOfFrame) {
        start(doSetParent());
    } else {
        setParent();
    }
}

Routine SetParentWithOrientation::doSetParent() {
    co_await endOfFrame();
    setParent();
}

void SetParentWithOrientation::setParent() {
    child->setParent(parent);
    // The marker's local numbers are used as they stand, whatever its own parent is.
    child->setLocalPosition(orientation->localPosition());
    child->setLocalRotation(orientation->localRotation());
}

void SetGrandparentAsParent::OnEnable() {
    Transform& lifted = orOwn(optionalTransform, *this);
    Ref<Transform> ancestor = lifted.parent();
    // A count of 1 reaches the grandparent, 2 the level above. Running out of ancestors leaves
    // null, and the object stays where it is.
    for (int i = 0; i < grandCount && ancestor; ++i) ancestor = ancestor->parent();
    if (ancestor && ancestor != lifted.parent()) lifted.setParent(ancestor);
}

void ResetChildPositionAndMoveParent::OnEnable() {
    parent->translate(child->position());
    child->setLocalPosition({});
}

void TransferOrientationToParent::OnEnable() {
    Transform& parent = *child->parent();
    parent.setRotation(child->rotation());
    parent.setPosition(child->position());
    // Cleared last, since both reads above need the child's pose.
    child->setLocalPose({}, {});
}

}  // namespace quellor
