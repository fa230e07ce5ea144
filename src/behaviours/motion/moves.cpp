/*
 * Starts tweens that bring objects to a marker's position, rotation or scale, mostly from
 * OnEnable. CharacterDestination adds a timeline to its move: OnEnable starts the tween and the
 * doArrive routine, OnUpdate turns the character while `moving` is set, and the routine clears
 * that flag shortly before the end and calls handleArriving. MoveToUiCanvasObject uses a tween for
 * its scale alone and steps its position through screen space by itself.
 */
#include "behaviours/motion/moves.h"

#include "behaviours/motion/steps.h"
#include "engine/render/camera.h"

namespace quellor {
namespace {

constexpr float FIRST_TURN_SECONDS = 0.25f;
// Longer than the arrival lead, so the last turn ends 0.25 seconds after the move does.
constexpr float LAST_TURN_SECONDS = 0.5f;
constexpr float ARRIVAL_LEAD_SECONDS = 0.25f;
constexpr float TURN_SHARE_PER_FRAME = 0.25f;

constexpr Vec2 CORNER_OF_SCREEN{0.85f, 0.9f};
constexpr float CORNER_APPROACH = 5;  ///< How much nearer to the camera it ends.
constexpr float CORNER_SCALE = 0.65f;
constexpr float CORNER_SCALE_SECONDS = 0.65f;
constexpr float PIXELS_PER_SECOND = 3000;

}  // namespace

COMPONENT(MoveTo, Component,
          FIELDS(movedObject, optionalTarget, duration, rotate, ease, localSpace, ignoreAxisX, ignoreAxisY, ignoreAxisZ,
                 multiplier, killTweenOnDisable),
          ACTIONS(killTween));
COMPONENT(MoveBy, Component, FIELDS(movedObject, moveBy, duration, ease, disableThisRightAway, killTweenOnDisable));
COMPONENT(MoveAxisTo, Component, FIELDS(axis, value, target));
COMPONENT(ScaleTo, Component, FIELDS(scaledObject, optionalTarget, duration, ease));
ENUM(CharacterDestination::RotationType, None, RotateAtStart, RotateAtEnd, RotateForDuration, RotateToMovementAndAtEnd);
COMPONENT(CharacterDestination, Component, FIELDS(duration, rotation));
COMPONENT(MoveAnimatorCharacterTo, CharacterDestination, FIELDS(animator, walk, idle));
COMPONENT(MoveTransformCharacterTo, CharacterDestination, FIELDS(movedObject));
COMPONENT(MoveToUiCanvasObject, Component, FIELDS(uiGameObject));

void MoveTo::OnEnable() {
    const Transform& marker = orOwn(optionalTarget, *this);
    const Vec3 current = localSpace ? movedObject->localPosition() : movedObject->position();
    // The multiplier comes first, so a kept coordinate is not scaled. A marker at (2, 3, 4) with a
    // multiplier of 1 and Y ignored sends an object at height 1 to (2, 1, 4).
    const Vec3 goal = ignoringAxes(marker.position() * multiplier, {ignoreAxisX, ignoreAxisY, ignoreAxisZ}, current);
    tweens.push_back((localSpace ? tween::moveLocal : tween::move)(movedObject, goal, duration).ease(ease));
    if (!rotate) return;
    tweens.push_back(localSpace ? tween::rotateLocal(movedObject, marker.rotation(), duration)
                                : tween::rotate(movedObject, marker.rotation(), duration));
}

void MoveTo::OnDisable() {
    if (killTweenOnDisable) killTween();
}

void MoveTo::killTween() {
    for (const Tween& running : tweens) running.kill();
    tweens.clear();
}

void MoveBy::OnEnable() {
    tween = tween::move(movedObject, moveBy, duration).relative().ease(ease);
    // The tween runs on without this component, so a later enabling can add the offset again. This
    // needs killTweenOnDisable off, as OnDisable would end the move.
    if (disableThisRightAway) setEnabled(false);
}

void MoveBy::OnDisable() {
    if (killTweenOnDisable) tween.kill();
}

void ScaleTo::OnStart() {
    tween::scale(scaledObject, orOwn(optionalTarget, *this).localScale(), duration).ease(ease);
}

void CharacterDestination::OnEnable() {
    tween::move(character(), transform().position(), duration);
    if (rotation == RotationType::RotateAtStart) turnToMarker(FIRST_TURN_SECONDS);
    if (rotation == RotationType::RotateForDuration) turnToMarker(duration);
    moving = true;
    start(doArrive());
}

Routine CharacterDestination::doArrive() {
    co_await seconds(duration - ARRIVAL_LEAD_SECONDS);
    // Stops the turning in OnUpdate first, which would otherwise work against the tween to the
    // marker's rotation below.
    moving = false;
    handleArriving();
    if (rotation == RotationType::RotateAtEnd || rotation == RotationType::RotateToMovementAndAtEnd) {
        turnToMarker(LAST_TURN_SECONDS);
    }
}

void CharacterDestination::OnUpdate() {
    if (!moving || rotation != RotationType::RotateToMovementAndAtEnd) return;
    Transform& walker = character();
    const Quat ahead = lookRotation(transform().position() - walker.position());
    // Takes a quarter of the remaining turn on each frame, so about a third is left after four
    // frames, and a higher frame rate turns faster.
    walker.setRotation(nlerp(walker.rotation(), ahead, TURN_SHARE_PER_FRAME));
}

void MoveAnimatorCharacterTo::OnEnable() {
    if (!walk.empty()) animator->setTrigger(walk);
    CharacterDestination::OnEnable();
}

void MoveAnimatorCharacterTo::handleArriving() {
    if (!idle.empty()) animator->setTrigger(idle);
}

void MoveToUiCanvasObject::OnStart() {
    const Ref<Camera> camera = Camera::main();
    worldCameraPlaneNormal = camera->transform().right();
    startScreenPosition = currentScreenPosition = camera->worldToScreenPoint(transform().position());
    // The z coordinate is the depth from the camera: an object that starts 12 away ends 7 away.
    endScreenPosition = Vec3(CORNER_OF_SCREEN * screenSize(), startScreenPosition.z - CORNER_APPROACH);
    tween::scale(transform(), CORNER_SCALE, CORNER_SCALE_SECONDS);
}

void MoveToUiCanvasObject::OnUpdate() {
    currentScreenPosition = moveTowards(currentScreenPosition, endScreenPosition, PIXELS_PER_SECOND * Time::delta());
    // Projected anew on each frame, so the flight keeps its course on the screen even while the
    // camera moves.
    transform().setPosition(Camera::main()->screenToWorldPoint(currentScreenPosition));
}

}  // namespace quellor
