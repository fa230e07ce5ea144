/*
 * Small components that set up, restrict or animate IK guide points around touches. Some subscribe
 * to a touch plane or to the level's input manager when they start and unsubscribe when disabled.
 * Others act once: they orient points from a source pose towards a target pose, reset them, or
 * turn one without moving its handle.
 */
#include "posing/ik/ik_guide_point_companions.h"

#include "game/flow/level.h"
#include "game/util/transform_utils.h"
#include "posing/touch/input_manager.h"

namespace quellor {

COMPONENT(IKRestrictBoneMovement, Component, FIELDS(ik, restrictedTypes, bodyPositionWeight));
COMPONENT(IKGuidePointTouchPlaneConfigurator, Generator, FIELDS(sourcePose, targetPose, angleOffset));
COMPONENT(ResetIKGuidePoints, Component, FIELDS(guidePoints));
COMPONENT(MoveGuideControlPointOnTouch, Component,
          FIELDS(guidePoint, axis, valueWhenTouchUp, valueWhenTouchDown, duration, touchUpListeners,
                 touchDownListeners));
COMPONENT(ChangeGuidePointRotation, Component, FIELDS(guidePoint));
COMPONENT(IKPoser, Component, FIELDS(ik, leftHandBone, hint));
COMPONENT(IKRestrictGuidePoint, Component, FIELDS(guidePoint, touchPlane, restrictedTypes, restrictedCache));

void IKRestrictBoneMovement::OnStart() {
    touchPlane = findParent<TouchPlane>(this);
    touchPlane->touchToggleListeners.add(this, &IKRestrictBoneMovement::handleTouchToggled);
    touchPlane->touchMovementListeners.add(this, &IKRestrictBoneMovement::handleTouchMoved);
    start(doCreateBoneOrientations());
}

Routine IKRestrictBoneMovement::doCreateBoneOrientations() {
    // createType() saves the bones as they stand, so the cache is built once the frame's pose is
    // complete.
    co_await endOfFrame();
    restrictedCache = createObject("Orientation Cache", transform())->add<IKBoneOrientationCache>();
    // Has to be set before createType(), which reads it and passes it on to the markers.
    restrictedCache->ik = ik;
    for (const IKEffectorType type : restrictedTypes) restrictedCache->createType(type);
}

void IKRestrictBoneMovement::OnLateUpdate() {
    // Written again in each late update, so a weight set earlier in the frame does not last.
    ik->effector(IKEffectorType::Body).positionWeight = bodyPositionWeight;
}

void IKRestrictBoneMovement::OnDisable() {
    // Unset if the component is disabled before it has started.
    if (!touchPlane) return;
    touchPlane->touchToggleListeners.remove(this);
    touchPlane->touchMovementListeners.remove(this);
}

void IKGuidePointTouchPlaneConfigurator::generate() {
    for (const Ref<IKGuidePoint>& point : findAll<IKGuidePoint>(this)) {
        // Both poses need a marker for the effector type of each point below, since the lookup is
        // unset without one and is used directly.
        const Vec3 from = sourcePose->getCachedOrientation(point->effectorType)->transform().position();
        const Vec3 to = targetPose->getCachedOrientation(point->effectorType)->transform().position();
        logInfo("Orienting touch plane for effector {}", point->effectorType);
        point->transform().setPositionAndRotation(from, lookRotation(to - from) * euler(angleOffset));
        // Brings the handle back to the point's origin, which now lies on the source pose.
        point->controlPoint->setLocalPosition({});
    }
}

void ResetIKGuidePoints::OnEnable() {
    for (const Ref<IKGuidePoint>& point : guidePoints) point->reset();
}

void MoveGuideControlPointOnTouch::OnStart() {
    level = findParent<Level>(this);
    level->inputManager->touchToggleListeners.add(this, &MoveGuideControlPointOnTouch::handleTouchToggled);
    // A touch that began before the subscription sent its event too early to be heard, so it is
    // handled now.
    if (level->inputManager->touchDown) handleTouchToggled(true);
}

void MoveGuideControlPointOnTouch::OnDisable() {
    if (level && level->inputManager) level->inputManager->touchToggleListeners.remove(this);
}

void MoveGuideControlPointOnTouch::handleTouchToggled(bool down) {
    touchDown = down;
    if (axis != Vec3()) {
        // The first nonzero component picks the axis: (0, 1, 0) gives 1, so only y is moved,
        // towards the y of the goal value. A zero axis skips the movement, but the listeners are
        // still told.
        const int along = axis.x != 0 ? 0 : axis.y != 0 ? 1 : 2;
        const Vec3 goal = down ? valueWhenTouchDown : valueWhenTouchUp;
        tween::moveAxis(guidePoint->controlPoint, along, goal[along], duration);
    }
    if (!down) touchUpListeners();
    // Stopping the earlier routine means that a release within `duration` cancels its pending
    // touch-down notification.
    currentCoroutine.stop();
    currentCoroutine = start(doSyncEffector());
}

Routine MoveGuideControlPointOnTouch::doSyncEffector() {
    for (float elapsed = 0; elapsed < duration;) {
        // The tween moves only the control point, so the effector has to be synced in each frame
        // while it lasts.
        guidePoint->syncEffectorWithControlPoint();
        elapsed += Time::delta();
        co_await nextFrame();
    }
    // Touch-down listeners hear of it only after the movement time, unlike touch-up listeners,
    // which are told at once. A zero duration skips the loop.
    if (touchDown) touchDownListeners();
}

void ChangeGuidePointRotation::OnStart() {
    const Vec3 position = guidePoint->controlPoint->position();
    guidePoint->transform().setRotation(transform().rotation());
    // Undoes the shift that turning the point gives to a control point attached below it.
    guidePoint->controlPoint->setPosition(position);
}

}  // namespace quellor
