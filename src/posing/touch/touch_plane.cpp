/*
 * Casts screen touches from the input manager as rays onto a plane and raises world positions and
 * movements. A press sets the starting position and, with several fingers allowed, claims its
 * finger until the lift. Moves are either passed on at once, cut to a length per event, or only
 * recorded and then followed at limited speed by the frame update. The line variant bends the
 * position towards its right axis before the same path runs. Starting needs a level above the
 * object, which supplies the input manager.
 */
#include "posing/touch/touch_plane.h"

#include "engine/render/camera.h"
#include "game/flow/level.h"
#include "game/util/transform_utils.h"
#include "posing/touch/input_manager.h"

namespace quellor {
namespace {

constexpr float DEBUG_MARKER_LAG = 0.6f;

}  // namespace

COMPONENT(TouchPlane, Component,
          FIELDS(movementScale, debugPositionVisalizationObject, smoothMovementDebugVisualizationObject, ignoreAxisX,
                 ignoreAxisY, ignoreAxisZ, maxMovementDistancePerSecond, touchListenersEnabled, ignoreTouches,
                 initializeTouchDown, maxMovementDistancePerFrame),
          ACTIONS(handleTouchDown, forceMove, cancelTouch, setIgnoreAxisX, setIgnoreAxisY, setIgnoreAxisZ,
                  setMovementScale, setIgnoreTouches));
COMPONENT(TouchLine, TouchPlane, FIELDS(sideMovementToleranceScale, allowSnapToLine));
COMPONENT(SetTouchPlaneMovementScale, Component, FIELDS(plane, movementScale));

void TouchPlane::OnStart() {
    level = findParent<Level>(this);
    inputManager = level->inputManager;
    started = true;
    multiTouch = level->multiTouch;
    subscribe();
    // That finger's press was raised before this plane subscribed, so it is handled by hand.
    if (!touchListenersEnabled && initializeTouchDown && inputManager->touchDown) handleTouchDown(true);
}

void TouchPlane::OnEnable() {
    // Enabling can come before `OnStart`, when there is no input manager to subscribe to yet;
    // `OnStart` then subscribes itself.
    if (started) subscribe();
}

void TouchPlane::subscribe() {
    if (touchListenersEnabled) return;
    inputManager->touchToggleListeners.add(this, &TouchPlane::handleTouchDown);
    inputManager->touchMovementListeners.add(this, &TouchPlane::handleScreenMove);
}

void TouchPlane::OnDisable() {
    // It will not hear the finger lift.
    fingerid = NO_FINGER;
    multiTouchDown = false;
    if (!inputManager) return;
    inputManager->touchToggleListeners.remove(this);
    inputManager->touchMovementListeners.remove(this);
}

bool TouchPlane::getTouchDown() const {
    // With several fingers, only the plane's own finger counts, not just any finger on the screen.
    return multiTouch ? multiTouchDown : inputManager && inputManager->touchDown;
}

Vec3 TouchPlane::lockAxes(Vec3 free, Vec3 locked) const {
    return {ignoreAxisX ? locked.x : free.x, ignoreAxisY ? locked.y : free.y, ignoreAxisZ ? locked.z : free.z};
}

Vec3 TouchPlane::snapToPlane(Vec3 worldPosition) {
    return plane().closestPoint(worldPosition);
}

std::optional<Vec3> TouchPlane::projectTouch(Vec2 screenPosition) {
    const Ray ray = Camera::main()->screenPointToRay(screenPosition);
    const std::optional<float> distance = plane().raycast(ray);
    if (!distance) return {};
    lastRawTouchPosition = ray.pointAt(*distance);
    // With `ignoreAxisY` set and the plane at a height of 2, a hit at (5, 7, 1) becomes (5, 2, 1).
    return lockAxes(lastRawTouchPosition, transform().position());
}

void TouchPlane::handleTouchDown(bool touchDown) {
    const bool tracksFinger = multiTouch && inputManager;
    if (tracksFinger && !isOwnFinger(touchDown)) return;
    if (touchDown) {
        const std::optional<Vec3> position = projectTouch(inputManager->endTouch);
        // A press that misses the plane claims no finger, so with several fingers its lift is
        // dropped too.
        if (!position) return;
        // Both start at the press, so that neither the first delta nor the smoothing runs from
        // where the last touch ended.
        lastTouchPosition = lastSmoothedTouchPosition = *position;
    }
    if (tracksFinger) {
        // Set before the listeners are told, so that `getTouchDown` already agrees with the event.
        // A lift frees the plane for the next finger.
        fingerid = touchDown ? inputManager->fingerId : NO_FINGER;
        multiTouchDown = touchDown;
    }
    touchToggleListeners(lastTouchPosition, touchDown);
}

bool TouchPlane::isOwnFinger(bool touchDown) const {
    // A plane that owns finger 3 ignores finger 5 entirely, and a free plane accepts a press but
    // no lift.
    return fingerid == NO_FINGER ? touchDown : fingerid == inputManager->fingerId;
}

void TouchPlane::handleScreenMove(Vec2) {
    if (ignoreTouches || (multiTouch && inputManager->fingerId != fingerid)) return;
    if (const std::optional<Vec3> position = projectTouch(inputManager->endTouch)) handleTouchMoved(*position);
}

void TouchPlane::handleTouchMoved(Vec3 worldPosition) {
    if (maxMovementDistancePerSecond == 0) {
        const Vec3 delta = (worldPosition - lastTouchPosition) * movementScale;
        // The scale comes before the limit: a move of 0.8 at a scale of 2 is 1.6, cut to 1 by the
        // default limit. When a speed is set, nothing is raised here and `smoothMovement` follows
        // the recorded position.
        touchMovementListeners(worldPosition, clampLength(delta, maxMovementDistancePerFrame));
    }
    lastTouchPosition = worldPosition;
}

void TouchPlane::OnUpdate() {
    // Smoothing stops with the lift, so a distance not yet covered by then is not made up.
    if (maxMovementDistancePerSecond > 0 && getTouchDown()) smoothMovement();
    if (const Ref<Transform>& marker = debugPositionVisalizationObject) {
        const float lag = smoothMovementDebugVisualizationObject ? DEBUG_MARKER_LAG : 0;
        // The lag is the share of the gap that the marker keeps in a frame: at 0.6, a marker 1
        // unit behind ends up 0.6 behind. At 0 it jumps to the touch.
        marker->setPosition(lerp(lastTouchPosition, marker->position(), lag));
    }
}

void TouchPlane::smoothMovement() {
    if (approximately(lastSmoothedTouchPosition, lastTouchPosition)) return;
    // At a speed of 3 and a frame of 0.02 seconds the step is at most 0.06. The movement scale is
    // applied afterwards, to the reported movement but not to the position.
    const Vec3 step =
        clampLength(lastTouchPosition - lastSmoothedTouchPosition, maxMovementDistancePerSecond * Time::delta());
    lastSmoothedTouchPosition += step;
    touchMovementListeners(lastSmoothedTouchPosition, step * movementScale);
}

void TouchLine::handleTouchDown(bool touchDown) {
    TouchPlane::handleTouchDown(touchDown);
    // Checked after the base class, which is what claims the finger. The start is copied because
    // another finger's press overwrites the manager's `startTouch`.
    if (multiTouch && inputManager->fingerId == fingerid) multiStartTouch = inputManager->startTouch;
}

void TouchLine::handleTouchMoved(Vec3 worldPosition) {
    if (!allowSnapToLine) return TouchPlane::handleTouchMoved(worldPosition);
    const std::optional<Vec3> origin = projectTouch(multiTouch ? multiStartTouch : inputManager->startTouch);
    if (!origin) return;
    const Vec3 drag = worldPosition - *origin;
    // The drag is measured from the start of the touch, not from the last move. With right along
    // x, up along y and a tolerance of 0.3, a drag of (2, 1, 0) becomes (2, 0.3, 0).
    TouchPlane::handleTouchMoved(*origin + project(drag, transform().right()) +
                                 project(drag, transform().up()) * sideMovementToleranceScale);
}

}  // namespace quellor
