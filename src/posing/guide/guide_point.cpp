/*
 * Carries the moves of a touch plane over to a control point, through a rigid body where one is in
 * use. Presses and releases set a flag that decides whether moves count, and the listeners live
 * from enable to disable. Derived points plug in their own bounds, progress and autocompletion.
 */
#include "posing/guide/guide_point.h"

#include "engine/physics/rigidbody.h"
#include "game/util/transform_utils.h"
#include "services/audio/audio_manager.h"
#include "services/haptics/vibration_manager.h"

namespace quellor {

COMPONENT(GuidePoint, Component,
          FIELDS(controlPoint, isTouchPaused, useRigidBodyWhenExissts, allowGreenCircleHints, allowAutocomplete,
                 hideGuidePointSprite),
          ACTIONS(autocomplete, autocompleteAfterShortDelay, cancelTouch, setTouchPaused, setHideGuidePointSprite,
                  triggerVibrationFeedbackForAutocompletion));

// Runs on enable, because the listeners need the plane, and again at start, so that a control
// point assigned in between still gets its body looked up.
void GuidePoint::findReferences() {
    touchPlane = findParent<TouchPlane>(this);
    if (useRigidBodyWhenExissts) controlPointRb = find<Rigidbody>(controlPoint);
}

void GuidePoint::OnEnable() {
    findReferences();
    touchPlane->touchToggleListeners.add(this, &GuidePoint::handleTouchToggled);
    touchPlane->touchMovementListeners.add(this, &GuidePoint::handleTouchMoved);
}

void GuidePoint::OnStart() {
    findReferences();
    start(doInitialize());
}

Routine GuidePoint::doInitialize() {
    // Until this has passed, `GuidePointSprite` treats the point as disabled and keeps its circle
    // hidden.
    co_await frames(2);
    co_await endOfFrame();
    initialized = true;
}

void GuidePoint::OnFixedUpdate() {
    // Clears leftover momentum, so that a drag or a collision does not leave the body coasting.
    if (controlPointRb) controlPointRb->velocity = {};
}

void GuidePoint::OnDisable() {
    // Once the listeners are gone a release can no longer arrive, so the flag would stay set.
    isTouchDown = false;
    if (!touchPlane) return;
    touchPlane->touchToggleListeners.remove(this);
    touchPlane->touchMovementListeners.remove(this);
}

void GuidePoint::handleTouchToggled(Vec3 worldPosition, bool touchDown) {
    // A solved point refuses presses but still accepts the release, so that `isTouchDown` can fall
    // back to false.
    if (touchDown && autocompleted) return;
    worldTouchPosition = worldPosition;
    isTouchDown = touchDown;
}

void GuidePoint::handleTouchMoved(Vec3, Vec3 touchDelta) {
    if (!isTouchDown || autocompleted || isTouchPaused) return;
    if (!controlPointRb) return controlPoint->setPosition(snapToBounds(controlPoint->position() + touchDelta));
    // Several frames may pass before the next physics step, and the moves of all of them count.
    const Vec3 pending = controlPointRb->destination() - controlPointRb->position();
    // With the body and the control point at 1, a destination of 1.2 and a new move of 0.1, this
    // asks for 1.3; without the pending part it would be 1.1.
    controlPointRb->movePosition(snapToBounds(controlPoint->position() + pending + touchDelta));
}

void GuidePoint::cancelTouch() {
    isTouchDown = false;
    if (touchPlane) touchPlane->cancelTouch();
}

// The base version marks the point as solved where it stands: the duration is ignored and nothing
// moves.
bool GuidePoint::autocomplete(float) {
    triggerVibrationFeedbackForAutocompletion();
    autocompleted = true;
    return false;
}

void GuidePoint::triggerVibrationFeedbackForAutocompletion() {
    guarded("Unexpected error while triggering vibration feedback: ", [] {
        VibrationManager::vibrateGuidePointImpact();
        if (AudioManager::Instance) AudioManager::Instance->playPlacement();
    });
}

float GuidePoint::getTouchDistanceToControlPoint() const {
    return glm::distance(controlPoint->position(), touchPlane->lastRawTouchPosition);
}

float GuidePoint::getTouchDistanceToControlPointRespectIgnoredAxis() const {
    return glm::length(touchPlane->lockAxes(controlPoint->position() - touchPlane->lastRawTouchPosition));
}

}  // namespace quellor
