/*
 * Turns objects in two ways: RotateTo, RotateBy and the OnEnable of RotateToFaceTarget hand one
 * turn to a tween, while the others write or add to the rotation on every frame. Speeds are scaled
 * by the frame time, so they hold at any frame rate.
 */
#include "behaviours/motion/turns.h"

#include "behaviours/motion/steps.h"
#include "engine/tween/tween.h"

namespace quellor {
namespace {

constexpr float ITEM_DEGREES_PER_SECOND = 50;

}  // namespace

COMPONENT(RotateTo, Component, FIELDS(rotatedObject, duration, optionalTarget, localSpace, ease));
COMPONENT(RotateBy, Component, FIELDS(target, angleDelta, duration, ease, localSpace), ACTIONS(rotate));
COMPONENT(RotateConstantly, Component, FIELDS(target, angleDelta, localSpace, multiplier), ACTIONS(setMultiplier));
COMPONENT(RotateToFaceTarget, Component,
          FIELDS(targetToFace, rotatedObject, duration, rotateConstantlyInUpdate, offset, ignoreAxis));
COMPONENT(Rotator, Component, FIELDS(speed));
COMPONENT(RotatingItem, Component, FIELDS(rotationNormal));
COMPONENT(MaintainRotation, Component, FIELDS(rotation, optionalTransform));

void RotateTo::OnEnable() {
    const Quat goal = orOwn(optionalTarget, *this).rotation();
    (localSpace ? tween::rotateLocal(rotatedObject, goal, duration) : tween::rotate(rotatedObject, goal, duration))
        .ease(ease);
}

void RotateBy::rotate() {
    (localSpace ? tween::rotateLocalBy : tween::rotateBy)(target, angleDelta, duration).ease(ease);
}

void RotateConstantly::OnUpdate() {
    // A turn about its own axes comes to the same in either space.
    target->rotate(angleDelta * (multiplier * Time::delta()));
}

Quat RotateToFaceTarget::getTargetRotation() {
    offsetQuaternion = euler(offset);
    // Ignored axes become 0 in the direction: without y, (3, 5, 4) turns into (3, 0, 4) and the
    // object stays level. The offset stands on the right, so it turns about the object's own axes
    // after facing.
    return lookRotation(ignoringAxes(targetToFace->position() - rotatedObject->position(), ignoreAxis)) *
           offsetQuaternion;
}

void RotateToFaceTarget::OnEnable() {
    tween::rotate(rotatedObject, getTargetRotation(), duration);
}

void RotateToFaceTarget::OnUpdate() {
    if (rotateConstantlyInUpdate) rotatedObject->setRotation(getTargetRotation());
}

void RotatingItem::OnStart() {
    if (rotationNormal == Vec3()) rotationNormal = UP;
}

void RotatingItem::OnUpdate() {
    // The length of rotationNormal scales the speed: (0, 2, 0) spins at 100 degrees a second.
    transform().rotate(rotationNormal * (ITEM_DEGREES_PER_SECOND * Time::delta()));
}

void MaintainRotation::OnLateUpdate() {
    // The quaternion dates from OnEnable, so a changed `rotation` counts only after enabling
    // again.
    orOwn(optionalTransform, *this).setRotation(rotationQuaternion);
}

}  // namespace quellor
