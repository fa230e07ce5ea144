/*
 * Each component here compares the positions of the transforms it was given and moves one of them.
 * Three do this in `tick`, at the moment their base class picks, while the one that holds a
 * midpoint works in `OnUpdate` from a height measured in `OnStart`. Little is kept between frames:
 * that height, two last positions, and a flag for a finished pick-up.
 */
#include "behaviours/follow/followers.h"

#include "behaviours/motion/steps.h"

namespace quellor {

COMPONENT(SmoothFollowTransform, TickingBehaviour,
          FIELDS(optionalMovedObject, target, moveToTargetOnEnable, smooth, maxDistanceMovedPerSecond, ignoreX, ignoreY,
                 ignoreZ, distanceRequiredToMove));
COMPONENT(KeepTransformBetweenTwoTransforms, Component,
          FIELDS(target, betweenA, betweenB, maxVerticalMovementScale, verticalAdjustmentEnabled));
COMPONENT(LimitDistanceBetweenObjects, TickingBehaviour,
          FIELDS(objectA, objectB, maxDistance, leadingObjectMovesBackToFollowed));
COMPONENT(PickUpObjectWhenClose, TickingBehaviour,
          FIELDS(hand, pickedUpObject, optionalVicinityTarget, distance, pickedUpObjectOrientationWhenPickedUp,
                 listeners, ignoreX, ignoreY, ignoreZ),
          ACTIONS(pickUp));

Ref<Transform> SmoothFollowTransform::getMovedObject() const {
    return orOwn(optionalMovedObject, *this);
}

void SmoothFollowTransform::OnEnable() {
    // Without the base call the routine behind `EndOfFrame` would not start.
    TickingBehaviour::OnEnable();
    if (moveToTargetOnEnable) getMovedObject()->setPosition(target->position());
}

void SmoothFollowTransform::tick() {
    // The base registers `tick` as an action, so it can be called while this component is
    // disabled.
    if (!enabled()) return;
    const Ref<Transform> moved = getMovedObject();
    const Vec3 gap = ignoringAxes(target->position() - moved->position(), {ignoreX, ignoreY, ignoreZ});
    if (glm::length(gap) < distanceRequiredToMove) return;
    moved->translate(cappedStep(gap, smooth, maxDistanceMovedPerSecond));
}

void KeepTransformBetweenTwoTransforms::OnStart() {
    originalPosition = target->position();
    originalAveragePosition = getAveragePoint();
    originalDistanceToAverage = originalPosition.y - originalAveragePosition.y;
}

void KeepTransformBetweenTwoTransforms::OnUpdate() {
    const Vec3 middle = getAveragePoint();
    float y = target->position().y;
    if (verticalAdjustmentEnabled) {
        // A fall is taken at once, a climb is rationed. If the object started 2 above the middle,
        // a middle dropping from 1 to 0 brings it from 3 to 2 in one frame. When the middle
        // returns to 1, the climb takes ten seconds at 0.1 units a second.
        y = std::min(y + Time::delta() * maxVerticalMovementScale, middle.y + originalDistanceToAverage);
    }
    target->setPosition({middle.x, y, middle.z});
}

void LimitDistanceBetweenObjects::tick() {
    const Vec3 a = objectA->position(), b = objectB->position();
    if (glm::distance(a, b) > maxDistance) {
        const float movedA = glm::distance(a, lastPositionObjectA), movedB = glm::distance(b, lastPositionObjectB);
        // On a tie the second object is moved, whichever way the flag stands.
        if (leadingObjectMovesBackToFollowed ? movedA > movedB : movedA < movedB) {
            objectA->setPosition(b + normalized(a - b) * maxDistance);
        } else {
            objectB->setPosition(a + normalized(b - a) * maxDistance);
        }
    }
    lastPositionObjectA = a;
    lastPositionObjectB = b;
}

void PickUpObjectWhenClose::tick() {
    if (pickedUp) return;
    const Vec3 gap = hand->position() - (optionalVicinityTarget ? optionalVicinityTarget : pickedUpObject)->position();
    if (glm::length(ignoringAxes(gap, {ignoreX, ignoreY, ignoreZ})) < distance) pickUp();
}

void PickUpObjectWhenClose::pickUp() {
    // The flag goes up before the listeners run, so one that calls back into this method does
    // nothing.
    if (std::exchange(pickedUp, true)) return;
    pickedUpObject->setParent(hand);
    if (const Ref<Transform>& held = pickedUpObjectOrientationWhenPickedUp) {
        pickedUpObject->setPositionAndRotation(held->position(), held->rotation());
        // A local scale is relative to the parent, so it is set after the hand has become one.
        pickedUpObject->setLocalScale(held->localScale());
    }
    listeners();
}

}  // namespace quellor
