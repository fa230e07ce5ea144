#pragma once

#include "engine/animation/human_pose.h"
#include "engine/physics/rigidbody.h"
#include "game/prelude.h"

namespace quellor {

/// Turns each bone of an evenly spaced chain towards its parent, from its own place along a line of markers.
class SynchronizeAndDistributePositionOfBones : public Component {
public:
    List<Ref<Transform>> modelOrientations;  ///< The markers.
    List<Ref<Transform>> movedBones;         ///< At least two.
    List<float> distances;                   ///< Of each marker from the one before.
    float distanceBetweenMovedBones = 0;

    void tick();
    /// A bone whose place lies beyond the line keeps its rotation.
    void positionBone(int index, float length);

protected:
    void OnCreate() override;
    void OnUpdate() override { tick(); }
};

/// A designer's record of how far a chain of limbs may stretch. Nothing enforces it.
class LimitLimbStretching : public Component {
public:
    List<Ref<Rigidbody>> chain;
    float distanceToleranceRatio = 1.5f;
    float maxDistanceRatio = 2.5f;

    float getRatio() const { return 1; }
};

/// A turn to add to one bone of a humanoid.
struct HumanBoneOffset {
    HumanBone bone = HumanBone::Hips;
    Vec3 rotationOffset;  ///< Euler angles.
    bool active = false;
};

}  // namespace quellor
