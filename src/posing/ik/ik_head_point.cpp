/*
 * Lets a drag on the control point steer the object of the head effector, and brings the control
 * point back to the head bone when no finger holds it. Four frames after the start the point
 * places itself on the head; until then `initialized` holds back both the steering and the return.
 * A release first starts a glide, with `movingToBone` set, and after it every idle frame copies
 * the bone's position again.
 */
#include "posing/ik/ik_head_point.h"

#include "game/switches/feature_flags.h"

namespace quellor {
namespace {

constexpr float SNAP_BACK_SECONDS = 0.5f;

}  // namespace

COMPONENT(IKHeadPoint, GuidePoint, FIELDS(ik, allowSnapControlPointBackToBoneOnTouchUp, boundaryRadius));

void IKHeadPoint::OnStart() {
    GuidePoint::OnStart();
    start(doPoseToAnimation());
}

Routine IKHeadPoint::doPoseToAnimation() {
    co_await frames(4);
    co_await endOfFrame();
    initialized = true;
    originalPosition = headPosition();
    transform().setPosition(originalPosition);
    controlPoint->setPosition(originalPosition);
}

bool IKHeadPoint::mayReturnToHead() const {
    return initialized && !movingToBone && allowSnapControlPointBackToBoneOnTouchUp &&
           flags().snapControlPointBackToBoneOnTouchUp;
}

void IKHeadPoint::handleTouchToggled(Vec3 worldPosition, bool touchDown) {
    // Read before the base class handles the event, so `isTouchDown` still tells whether this
    // point was being held.
    if (!touchDown && isTouchDown && mayReturnToHead()) {
        movingToBone = true;
        start(doSnapControlPointBackToBone());
    }
    GuidePoint::handleTouchToggled(worldPosition, touchDown);
}

Routine IKHeadPoint::doSnapControlPointBackToBone() {
    co_await endOfFrame();
    const Tween glide = tween::move(controlPoint, headPosition(), SNAP_BACK_SECONDS).ease(Ease::OutCubic);
    movingToBoneTween = glide.onComplete(this, [this] { movingToBone = false; });
}

void IKHeadPoint::handleTouchMoved(Vec3 worldPosition, Vec3 touchDelta) {
    GuidePoint::handleTouchMoved(worldPosition, touchDelta);
    if (isTouchDown && initialized && !autocompleted) ik->transform().setPosition(controlPoint->position());
}

Vec3 IKHeadPoint::snapToBounds(Vec3 position) {
    const Vec3 offset = touchPlane->lockAxes(position - originalPosition);
    // With a radius of 2, an offset of length 5 is cut to length 2 in the same direction.
    if (boundaryRadius <= 0 || glm::length(offset) <= boundaryRadius) return position;
    return originalPosition + normalized(offset) * boundaryRadius;
}

void IKHeadPoint::OnUpdate() {
    // During the glide mayReturnToHead is false, so this copy does not fight the tween.
    if (!isTouchDown && mayReturnToHead()) start(doSyncControlPointWithBone());
}

Routine IKHeadPoint::doSyncControlPointWithBone() {
    co_await endOfFrame();
    controlPoint->setPosition(headPosition());
}

}  // namespace quellor
