#pragma once

#include "behaviours/follow/ticking_behaviour.h"

namespace quellor {

/// Makes an object trail another at a capped speed.
class SmoothFollowTransform : public TickingBehaviour {
public:
    Ref<Transform> optionalMovedObject;  ///< Unset moves its own object.
    Ref<Transform> target;
    bool moveToTargetOnEnable = true;
    bool smooth = true;
    float maxDistanceMovedPerSecond = 1;
    bool ignoreX = false, ignoreY = false, ignoreZ = false;
    float distanceRequiredToMove = 0;  ///< A shorter gap is left alone.

    void tick() override;
    Ref<Transform> getMovedObject() const;

protected:
    void OnEnable() override;
};

/// Holds an object over the midpoint of two others. It never rises above its first height over that point, and climbs
/// back to that height slowly.
class KeepTransformBetweenTwoTransforms : public Component {
public:
    Ref<Transform> target;
    Ref<Transform> betweenA, betweenB;
    float maxVerticalMovementScale = 0.1f;  ///< Units a second.
    bool verticalAdjustmentEnabled = true;  ///< Off leaves the height to others.
    float originalDistanceToAverage = 0;
    Vec3 originalPosition;
    Vec3 originalAveragePosition;

    Vec3 getAveragePoint() const { return lerp(betweenA->position(), betweenB->position(), 0.5f); }

protected:
    void OnStart() override;
    void OnUpdate() override;
};

/// Keeps two objects within a distance of each other. It does nothing at `FixedUpdate`.
class LimitDistanceBetweenObjects : public TickingBehaviour {
public:
    Ref<Transform> objectA, objectB;
    float maxDistance = 0;
    /// The one that moved more is pulled back; off, it drags the other along.
    bool leadingObjectMovesBackToFollowed = true;
    Vec3 lastPositionObjectA, lastPositionObjectB;

    void tick() override;

protected:
    bool canTickAt(UpdateType moment) const override { return moment != UpdateType::FixedUpdate; }
};

/// Puts an object into a hand, once, when the hand comes close.
class PickUpObjectWhenClose : public TickingBehaviour {
public:
    Ref<Transform> hand;
    Ref<Transform> pickedUpObject;
    Ref<Transform> optionalVicinityTarget;  ///< Measured to in place of the object.
    float distance = 0;
    Ref<Transform> pickedUpObjectOrientationWhenPickedUp;  ///< Optional.
    bool pickedUp = false;
    Event<> listeners;
    bool ignoreX = false, ignoreY = false, ignoreZ = false;

    void tick() override;
    void pickUp();
};

}  // namespace quellor
