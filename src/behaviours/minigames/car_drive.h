#pragma once

#include "game/prelude.h"

namespace quellor {

class PlaySoundModel;
class TouchPlane;

/// Lets the player drag a car along the world's z axis, on the touch plane of its object, and bump other cars away.
class CarDrive : public Component {
public:
    Ref<Transform> car;                 ///< With a collider.
    List<Ref<Transform>> opponentCars;  ///< Each with a body and a collider.
    float movementRadius = 0;           ///< How far the car may go either way.
    Ref<PlaySoundModel> carHitSound;    ///< Optional.
    Ref<TouchPlane> touchPlane;
    Vec3 originalPosition;
    Quat originalRotation;

    void handleTouchMoved(Vec3 /*worldPosition*/, Vec3 delta) { moveCar(delta.z); }
    void moveCar(float by);

protected:
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;

private:
    void watchOpponent(const Ref<Transform>& opponent);
    void knockAway(const Transform& opponent) const;

    List<Ref<Transform>> watchedOpponents;
};

}  // namespace quellor
