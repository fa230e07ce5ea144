#pragma once

#include "engine/physics/rigidbody.h"
#include "game/prelude.h"

namespace quellor {

class DrawLineRendererBetween;

/// Pushes a body once each time it is enabled.
class ApplyForce : public Component {
public:
    Ref<Rigidbody> rb;
    Ref<Object> target;  ///< When set, its body takes the place of `rb`.
    Vec3 force;
    ForceMode forceMode = ForceMode::Force;

protected:
    void OnEnable() override;
};

/// Shoots a push along a line at whichever body is in the way.
class ApplyForceToRigidBodyInTheWay : public Component {
public:
    Ref<Transform> from, to;
    float forceMagnitude = 10;
    float delayBetweenShots = 0;  ///< Seconds; 0 shoots once only.
    float accumulatedTimeSinceLastShot = 0;
    float shotMaxDistance = 100;
    ForceMode forceMode = ForceMode::Force;
    Ref<DrawLineRendererBetween> optionalShotVisualizationEffect;
    Ref<Object> optionalCustomShotVisualizationEffect;
    float optionalShotEffectDuration = 0.15f;
    float lastShotTimestamp = 0;

protected:
    void OnEnable() override;
    void OnFixedUpdate() override;

private:
    void shootIfLoaded();
    void showEffects(bool shown) const;

    bool spent = false;
};

}  // namespace quellor
