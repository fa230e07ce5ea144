#pragma once

#include "game/prelude.h"

namespace quellor {

class InputManager;
class Level;

/// Projects the level's touches onto the plane through its object that faces along its forward axis, and passes them
/// on as world positions and movements.
class TouchPlane : public Component {
public:
    static constexpr int NO_FINGER = -1;

    float movementScale = 1;
    Event<Vec3, Vec3> touchMovementListeners;  ///< Given the world position and the movement.
    Event<Vec3, bool> touchToggleListeners;    ///< Given the world position and whether the finger is down.
    Ref<Level> level;
    Vec3 lastRawTouchPosition;  ///< Before the axis locks.
    Vec3 lastTouchPosition;
    Vec3 lastSmoothedTouchPosition;
    Ref<InputManager> inputManager;
    Ref<Transform> debugPositionVisalizationObject;  ///< Optional; follows the touch.
    bool smoothMovementDebugVisualizationObject = false;
    bool ignoreAxisX = false, ignoreAxisY = false, ignoreAxisZ = false;  ///< World axes held at the plane's own place.
    float maxMovementDistancePerSecond = 0;                              ///< Above 0, moves are smoothed to this speed.
    bool touchListenersEnabled = false;  ///< When set, it does *not* listen, and only `forceMove` drives it.
    bool started = false;
    bool ignoreTouches = false;             ///< Drops moves; downs and ups still pass.
    bool initializeTouchDown = false;       ///< Takes a finger that is already down when it starts.
    float maxMovementDistancePerFrame = 1;  ///< Without smoothing; what a move has beyond it is lost.
    int fingerid = NO_FINGER;               ///< The finger it owns, with several allowed.
    bool multiTouch = false;
    bool multiTouchDown = false;

    /// The closest point of the plane.
    virtual Vec3 snapToPlane(Vec3 worldPosition);
    virtual void handleTouchDown(bool touchDown);
    virtual void handleTouchMoved(Vec3 worldPosition);

    /// Zero when the ray misses the plane.
    Vec3 getTouchPositionOnPlane(Vec2 screenPosition) { return projectTouch(screenPosition).value_or(Vec3()); }
    bool getTouchDown() const;
    void forceMove(Vec3 worldPosition) { handleTouchMoved(worldPosition); }
    void cancelTouch() { fingerid = NO_FINGER; }
    /// `free`, but with the coordinates of `locked` on the ignored axes.
    Vec3 lockAxes(Vec3 free, Vec3 locked = {}) const;

    void setIgnoreAxisX(bool ignore) { ignoreAxisX = ignore; }
    void setIgnoreAxisY(bool ignore) { ignoreAxisY = ignore; }
    void setIgnoreAxisZ(bool ignore) { ignoreAxisZ = ignore; }
    void setMovementScale(float scale) { movementScale = scale; }
    void setIgnoreTouches(bool ignore) { ignoreTouches = ignore; }

protected:
    void OnStart() override;
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;

    std::optional<Vec3> projectTouch(Vec2 screenPosition);

private:
    Plane plane() const { return {transform().forward(), transform().position()}; }
    void subscribe();
    /// The event is of the finger that it owns, or of one landing while it is free.
    bool isOwnFinger(bool touchDown) const;
    void handleScreenMove(Vec2 screenDelta);
    void smoothMovement();
};

/// A plane that lets movement along its right axis through, and only a share of that across it.
class TouchLine : public TouchPlane {
public:
    float sideMovementToleranceScale = 0.3f;
    bool allowSnapToLine = true;  ///< Off makes it a plain plane.
    Vec2 multiStartTouch;

    void handleTouchDown(bool touchDown) override;
    void handleTouchMoved(Vec3 worldPosition) override;
};

/// Sets a plane's movement scale when enabled.
class SetTouchPlaneMovementScale : public Component {
public:
    Ref<TouchPlane> plane;
    float movementScale = 0;

protected:
    void OnEnable() override { plane->movementScale = movementScale; }
};

}  // namespace quellor
