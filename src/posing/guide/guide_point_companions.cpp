/*
 * Supplies a point that walks to its target at a limited speed, and helpers that solve, push,
 * watch or rescale existing points. The helpers work through a point's public state rather than
 * its touch listeners, so the timing of their frame waits and polls decides what they see.
 */
#include "posing/guide/guide_point_companions.h"

#include "engine/physics/rigidbody.h"
#include "game/flow/level.h"
#include "game/util/transform_utils.h"

namespace quellor {
namespace {

constexpr float MAX_TAP_DISTANCE = 0.5f;
constexpr int FRAMES_BEFORE_AUTOCOMPLETE = 10;
constexpr float SLOWED_PLANE_SCALE = 0.95f;

}  // namespace

COMPONENT(MoveToTouchGuidePoint, GuidePoint, FIELDS(movementSpeed, imageEnabled, allowTapToMove));
COMPONENT(AutocompleteGuidePoint, Component, FIELDS(guidePoint, duration, afterShortDelay));
COMPONENT(MoveGuideControlPointConstantly, Component, FIELDS(guidePoint, moveDelta, avoidMovingIfTouchDown));
COMPONENT(TriggerEventOnGuidePointTouch, Component, FIELDS(listeners, notifyOnTouchDown, notifyOnTouchUp, guidePoint));
COMPONENT(SetTouchScaleForAllGuidePoints, Component,
          FIELDS(touchMovementScale, ignoreTouchPlanesWithMovementScaleBelowOne));

void MoveToTouchGuidePoint::handleTouchToggled(Vec3 worldPosition, bool touchDown) {
    GuidePoint::handleTouchToggled(worldPosition, touchDown);
    if (touchDown) {
        // Press and release are compared by distance alone: 0.3 apart is a tap and sets a new
        // target, 0.6 is a drag and leaves the target as the moves set it.
        startWorldTouchPosition = worldPosition;
    } else if (allowTapToMove && glm::distance(worldPosition, startWorldTouchPosition) < MAX_TAP_DISTANCE) {
        targetWorldTouchPosition = worldPosition;
    }
}

void MoveToTouchGuidePoint::handleTouchMoved(Vec3, Vec3 touchDelta) {
    // Measured from where the point is now, not from the previous target, so any way not yet
    // covered is replaced rather than added to.
    targetWorldTouchPosition = controlPoint->position() + touchDelta;
}

void MoveToTouchGuidePoint::OnFixedUpdate() {
    const Vec3 way = targetWorldTouchPosition - controlPoint->position();
    if (approximately(way, Vec3()) || approximately(targetWorldTouchPosition, Vec3())) return;
    // At 2 units per second and a step of 0.02 s the point covers at most 0.04. A shorter way is
    // taken whole, so it does not overshoot.
    const Vec3 step = clampLength(way, movementSpeed * Time::delta());
    if (controlPointRb) {
        controlPointRb->movePosition(controlPointRb->position() + step);
    } else {
        controlPoint->translate(step);
    }
}

Routine AutocompleteGuidePoint::doAutocomplete() {
    // Outlasts the two frames that a point started at the same time needs to become initialized.
    for (int i = 0; i < FRAMES_BEFORE_AUTOCOMPLETE; ++i) co_await endOfFrame();
    guidePoint->autocomplete(afterShortDelay ? GuidePoint::SHORT_AUTOCOMPLETE_SECONDS : duration);
}

void MoveGuideControlPointConstantly::OnUpdate() {
    if (avoidMovingIfTouchDown && guidePoint->isTouchDown) return;
    // Moves the transform directly, so neither `snapToBounds` nor the rigid body has a say.
    guidePoint->controlPoint->translate(moveDelta * Time::delta());
}

void TriggerEventOnGuidePointTouch::OnUpdate() {
    if (guidePoint->isTouchDown == lastTouchDownState) return;
    // Stored before the listeners run and even when this direction is not notified, so that one
    // change counts once.
    lastTouchDownState = guidePoint->isTouchDown;
    if (lastTouchDownState ? notifyOnTouchDown : notifyOnTouchUp) listeners();
}

Routine SetTouchScaleForAllGuidePoints::OnStartRoutine() {
    // Gives the points time to find their planes; one that has none by then is passed over.
    co_await frames(4);
    for (const Ref<GuidePoint>& point : findAll<GuidePoint>(findParent<Level>(this), 15, true)) {
        const Ref<TouchPlane>& plane = point->touchPlane;
        if (!plane) continue;
        // A scale of 0.9 is kept, while 0.95 or 1 is overwritten.
        if (ignoreTouchPlanesWithMovementScaleBelowOne && plane->movementScale < SLOWED_PLANE_SCALE) continue;
        plane->movementScale = touchMovementScale;
    }
}

}  // namespace quellor
