#pragma once

#include "posing/ik/ik_guide_point.h"

namespace quellor {

/// A handle on a foot that, when let go, sinks until it stands on something, and tells a crate that it lands on.
class CrateFootKGuidePoint : public IKGuidePoint {
public:
    float gravityRaycastLength = 0.25f;  ///< This far above the ground, it stands.
    float gravitySpeedMultiplier = 1;    ///< Units per second.
    LayerMask nonCharacterLayerMask;
    bool hasLandedOnGroundSinceLastTouch = false;

    void handleTouchToggled(Vec3 worldPosition, bool touchDown) override;
    void applyGravity();

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    Routine doBoneToEffector();
};

}  // namespace quellor
