#pragma once

#include "posing/guide/guide_point.h"

namespace quellor {

/// A point that walks towards a tap or a drag at its own speed.
class MoveToTouchGuidePoint : public GuidePoint {
public:
    float movementSpeed = 0;  ///< Units per second.
    Vec3 startWorldTouchPosition;
    Vec3 targetWorldTouchPosition;  ///< The origin means none.
    bool imageEnabled = true;
    bool allowTapToMove = true;

    bool isImageEnabled() override { return imageEnabled; }
    void handleTouchToggled(Vec3 worldPosition, bool touchDown) override;
    void handleTouchMoved(Vec3 worldPosition, Vec3 touchDelta) override;

protected:
    void OnFixedUpdate() override;
};

/// Solves a point for the player, a few frames after being enabled.
class AutocompleteGuidePoint : public Component {
public:
    Ref<GuidePoint> guidePoint;
    float duration = 1;
    bool afterShortDelay = true;  ///< Takes half a second, whatever `duration` says.

protected:
    void OnEnable() override { start(doAutocomplete()); }

private:
    Routine doAutocomplete();
};

/// Makes a point drift.
class MoveGuideControlPointConstantly : public Component {
public:
    Ref<GuidePoint> guidePoint;
    Vec3 moveDelta;  ///< Units per second.
    bool avoidMovingIfTouchDown = true;

protected:
    void OnUpdate() override;
};

/// Tells its listeners when a point is grabbed, let go, or both.
class TriggerEventOnGuidePointTouch : public Component {
public:
    Event<> listeners;
    bool notifyOnTouchDown = false;
    bool notifyOnTouchUp = false;
    Ref<GuidePoint> guidePoint;
    bool lastTouchDownState = false;

protected:
    void OnUpdate() override;
};

/// Sets the movement scale of every point's plane in the level, shortly after it starts.
class SetTouchScaleForAllGuidePoints : public Component {
public:
    float touchMovementScale = 1;
    bool ignoreTouchPlanesWithMovementScaleBelowOne = true;

protected:
    Routine OnStartRoutine() override;
};

}  // namespace quellor
