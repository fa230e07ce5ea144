#pragma once

#include "game/prelude.h"

namespace quellor {

/// Moves an object at a steady velocity.
class MoveConstantly : public Component {
public:
    Ref<Transform> target;
    Vec3 moveDelta;  ///< World units a second.
    float multiplier = 1;

    void setMultiplier(float factor) { multiplier = factor; }

protected:
    void OnUpdate() override { target->translate(moveDelta * (multiplier * Time::delta())); }
};

/// Makes an object circle this one. Angles run from the z axis towards the x axis.
class MoveConstantlyAroundCircle : public Component {
public:
    Ref<Transform> targetToSnap;
    float radius = 0;
    bool rotateToMovement = false;
    bool smooth = true;
    float maxDistanceMovedPerSecond = 1;
    float movementDelta = 1;  ///< The length of arc for each frame, however long that takes.
    bool localSpace = false;  ///< The circle turns and scales with this object.
    float currentMoveDelta = 0;
    float angleDeltaRadians = 0;
    float currentAngleRadians = 0;

    void stop() { movementDelta = 0; }
    /// Glides there, in degrees, at the height that the object has.
    void moveToAngle(float angle);
    /// As an offset from the centre.
    Vec3 getPositionOnCircle() const;

protected:
    void OnEnable() override;
    void OnUpdate() override;

private:
    void advanceAngle();
    void placeAt(float radians);
};

/// A conveyor: its children drift along its x axis, and each that passes the end goes back to the start.
class PerpetuallyMovingObjects : public Component {
public:
    float localStartX = 0, localEndX = 0;  ///< Both 0 takes them from the outermost children.
    float localDistanceBeforeMovingBack = 4;
    float speed = 5;
    List<Ref<Transform>> children;

    void setSpeed(float newSpeed) { speed = newSpeed; }

protected:
    void OnStart() override;
    void OnUpdate() override;
};

}  // namespace quellor
