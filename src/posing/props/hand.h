#pragma once

#include "game/prelude.h"

namespace engine {
class Animator;
}

namespace quellor {

/// A close-up hand, whose model below it is moved so that the active finger is on this object. Its parent should stand
/// at the world's origin.
class Hand : public Component {
public:
    enum class Pose { Hold, Grab, Fist, Flat, Pinch, ThumbsUp, Scoop, Point };

    Ref<Object> hand;
    Vec3 positionDelta;
    bool test = false;
    Ref<Transform> middleFinger, pointingFingerTip;
    Ref<Transform> followedObject;   ///< Optional.
    Ref<Transform> centerTransform;  ///< The active finger.
    Ref<Animator> animator;
    Quat targetRotation;
    Ref<Object> ironPrefab;
    Ref<Object> item;  ///< Shown in place of the model.
    Pose currentPose = Pose::Hold;
    Vec3 holdHandRotationOffset, flatHandRotationOffset;  ///< In degrees.
    Quat handRotationOffset;

    /// Nothing happens when it has that pose already. Without a finger, the pose's own is used.
    void setPose(Pose pose, std::optional<Quat> rotation, Ref<Transform> finger);
    void setPose(Pose pose) { setPose(pose, {}, {}); }
    void setRotation(Quat rotation) { targetRotation = rotation; }
    Quat getRotation() const { return targetRotation; }
    void setPosition(Vec3 position) { transform().setLocalPosition(position); }
    void move(Vec3 offset) { setPosition(centerTransform->position() + offset); }
    /// Without `moved`, it moves the followed object, or else itself.
    void moveBehindCamera(Ref<Transform> moved, float duration, bool disableHand, float distance);
    void showIron();

protected:
    void OnCreate() override;
    void OnLateUpdate() override;
};

}  // namespace quellor
