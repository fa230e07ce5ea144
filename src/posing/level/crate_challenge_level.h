#pragma once

#include "posing/level/blend_shape_level.h"

namespace engine {
class Material;
struct RayHit;
}  // namespace engine

namespace quellor {

/// A crate that shows an effect where it is first stepped on.
class Crate : public Component {
public:
    Ref<Object> crateStepEffectPrefab;
    bool hasBeenSteppedOn = false;

    /// Tells the crate on or below what a foot's ray has hit, if there is one.
    static void stepOn(const RayHit& hit);
    void handleSteppedOn(Vec3 hitPoint);
};

/// The climb over crates. One template serves every round: its level index picks the layout and the climber.
class CrateChallengeLevel : public BlendShapeLevel {
public:
    List<Ref<Object>> cratesForLevelIndexes;  ///< Inactive layouts, used in turn.
    List<Ref<Object>> finishLinePositions;
    List<Ref<Material>> crateMaterials;
    Ref<Object> cratesContainer;
    List<Ref<Crate>> allCrates;
    LayerMask obstacleLayerMask;
    Ref<GuidePoint> leftFoot, rightFoot;
    float crateHitRaycastLength = 0.25f;  ///< Only its sign counts: positive looks down.
    Ref<Object> girl, man;

protected:
    void OnCreate() override;
    void OnFixedUpdate() override;
    void OnDestroy() override { destroy(cratesContainer); }

private:
    void chooseClimber(int round);
    void layOutCrates();
    void feelForCrate(const GuidePoint& foot) const;
};

}  // namespace quellor
