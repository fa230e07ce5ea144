#pragma once

#include "engine/animation/animator.h"
#include "engine/tween/tween.h"
#include "game/prelude.h"

namespace quellor {

/// Glides an object to a marker when enabled.
class MoveTo : public Component {
public:
    Ref<Transform> movedObject;
    Ref<Transform> optionalTarget;  ///< The marker; unset means its own object.
    float duration = 1;
    bool rotate = false;
    Ease ease = Ease::Linear;
    bool localSpace = false;  ///< The marker's world pose becomes the object's local one.
    bool ignoreAxisX = false, ignoreAxisY = false, ignoreAxisZ = false;
    Vec3 multiplier{1};  ///< Scales the marker's position.
    bool killTweenOnDisable = true;
    List<Tween> tweens;

    void killTween();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

/// Glides an object by an offset in the world, each time it is enabled.
class MoveBy : public Component {
public:
    Ref<Transform> movedObject;
    Vec3 moveBy;
    float duration = 0;
    Ease ease = Ease::Linear;
    bool disableThisRightAway = false;  ///< Leaves it ready to be enabled again.
    bool killTweenOnDisable = false;
    Tween tween;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

/// Holds an axis and a value, and does nothing with them.
class MoveAxisTo : public Component {
public:
    Vec3 axis;
    float value = 0;
    Ref<Transform> target;
};

/// Grows or shrinks an object to a marker's scale when it starts.
class ScaleTo : public Component {
public:
    Ref<Transform> scaledObject;
    Ref<Transform> optionalTarget;  ///< The marker; unset means its own object.
    float duration = 0.5f;
    Ease ease = Ease::Linear;

protected:
    void OnStart() override;
};

/// The base of the markers that bring a character to their own place when enabled.
class CharacterDestination : public Component {
public:
    /// When the character takes on the marker's rotation.
    enum class RotationType { None, RotateAtStart, RotateAtEnd, RotateForDuration, RotateToMovementAndAtEnd };

    float duration = 1;
    RotationType rotation = RotationType::None;
    bool moving = false;

protected:
    void OnEnable() override;
    void OnUpdate() override;

    virtual Transform& character() const = 0;
    /// A moment before the move ends.
    virtual void handleArriving() {}

private:
    void turnToMarker(float turnSeconds) const { tween::rotate(character(), transform().rotation(), turnSeconds); }
    Routine doArrive();
};

/// Walks a character here.
class MoveAnimatorCharacterTo : public CharacterDestination {
public:
    Ref<Animator> animator;
    std::string walk = "Walk", idle = "Idle";  ///< Triggers; either may be empty.

protected:
    void OnEnable() override;

    Transform& character() const override { return animator->transform(); }
    void handleArriving() override;
};

/// Slides any object here, as if it walked.
class MoveTransformCharacterTo : public CharacterDestination {
public:
    Ref<Transform> movedObject;

protected:
    Transform& character() const override { return *movedObject; }
};

/// Flies its object to the top right corner of the screen, where the coins are counted.
class MoveToUiCanvasObject : public Component {
public:
    Ref<Transform> uiGameObject;  ///< Not used.
    Vec3 startScreenPosition, endScreenPosition, currentScreenPosition;
    Vec3 worldCameraPlaneNormal;

protected:
    void OnStart() override;
    void OnUpdate() override;
};

}  // namespace quellor
