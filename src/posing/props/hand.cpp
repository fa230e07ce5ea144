/*
 * Poses a hand model and keeps its active finger on this object. setPose picks the finger, the
 * rotation offset and the animator trigger, while the position and rotation setters only record
 * where the hand should be. OnLateUpdate then applies it all: it turns the model, measures how far
 * the finger is off and shifts the model by that gap.
 */
#include "posing/props/hand.h"

#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/tween/tween.h"
#include "game/util/transform_utils.h"

namespace quellor {
namespace {

// Indexed by the numeric value of Hand::Pose, so the order must match the enum: Fist is 2 and
// gives "Make Fist".
constexpr std::array POSE_TRIGGERS{"Hold", "Grab", "Make Fist", "Flatten", "Pinch", "Thumbs Up", "Scoop", "Point"};
constexpr float LONGEST_MOVE_PER_FRAME = 20;

}  // namespace

ENUM(Hand::Pose, Hold, Grab, Fist, Flat, Pinch, ThumbsUp, Scoop, Point);
COMPONENT(Hand, Component,
          FIELDS(hand, positionDelta, test, middleFinger, pointingFingerTip, followedObject, targetRotation, ironPrefab,
                 item, currentPose, holdHandRotationOffset, flatHandRotationOffset),
          ACTIONS(setRotation, setPosition, move, showIron), OVERLOAD(setPose, Hand::Pose));

void Hand::OnCreate() {
    animator = find<Animator>(this, 2);
    // Until a pose picks a finger, this object stands in for it, so there is a valid point to
    // measure from.
    centerTransform = transform();
}

void Hand::setPose(Pose pose, std::optional<Quat>, Ref<Transform> finger) {
    if (std::exchange(currentPose, pose) == pose) return;
    // Cleared first so that the offset of Flat or Hold doesn't carry over into a pose without one.
    handRotationOffset = Quat();
    if (pose == Pose::Flat) handRotationOffset = euler(flatHandRotationOffset);
    if (pose == Pose::Hold) handRotationOffset = euler(holdHandRotationOffset);
    animator->setTrigger(POSE_TRIGGERS.at(static_cast<size_t>(pose)));
    if (!finger) finger = pose == Pose::Flat ? middleFinger : pointingFingerTip;
    centerTransform = finger;
    // Replaces any rotation set earlier, so setRotation must come after a change of pose to last.
    targetRotation = transform().rotation();
}

void Hand::OnLateUpdate() {
    Quat rotation = targetRotation * handRotationOffset;
    if (followedObject) {
        setPosition(followedObject->position());
        // Here the angles are added axis by axis, and the pose's offset isn't used.
        rotation = euler(followedObject->eulerAngles() + toEuler(targetRotation));
    }
    Transform& model = animator->transform();
    model.setLocalRotation(rotation);
    // Measured after the rotation, because turning the model moves the finger. It subtracts a
    // world position from a local one, which agrees only while the parent is at the origin.
    const Vec3 gap = transform().localPosition() - centerTransform->position();
    // A gap of 50 closes by 20 in this frame and the rest in later ones.
    model.setLocalPosition(model.localPosition() + clampLength(gap, LONGEST_MOVE_PER_FRAME));
    if (item) item->transform().setRotation(rotation);
}

void Hand::showIron() {
    item = instantiate(ironPrefab, transform());
    item->transform().setLocalPose({}, {});
    animator->object().setActive(false);
}

void Hand::moveBehindCamera(Ref<Transform> moved, float duration, bool disableHand, float distance) {
    if (!moved) moved = followedObject ? followedObject : Ref<Transform>(transform());
    // The zero removes the vertical part, so the move stays level. With forward (0, -0.6, 0.8) and
    // distance 5, it goes back by 4 in z.
    const Vec3 away = Camera::main()->transform().forward() * Vec3(distance, 0, distance);
    tween::move(moved, moved->position() - away, duration).onComplete(this, [this, disableHand] {
        if (disableHand) object().setActive(false);
    });
}

}  // namespace quellor
