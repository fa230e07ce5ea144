#pragma once

#include <array>

#include "engine/animation/human_pose.h"

namespace engine {

enum class IKEffectorType {
    Body,
    LeftShoulder,
    RightShoulder,
    LeftThigh,
    RightThigh,
    LeftHand,
    RightHand,
    LeftFoot,
    RightFoot
};
enum class IKChainType { LeftArm, RightArm, LeftLeg, RightLeg };

inline constexpr int IK_EFFECTOR_COUNT = 9;
inline constexpr int IK_LIMB_COUNT = 4;

/// The bone that each effector moves.
inline constexpr std::array<HumanBone, IK_EFFECTOR_COUNT> IK_EFFECTOR_BONES{
    HumanBone::Hips,     HumanBone::LeftArm,   HumanBone::RightArm, HumanBone::LeftUpLeg, HumanBone::RightUpLeg,
    HumanBone::LeftHand, HumanBone::RightHand, HumanBone::LeftFoot, HumanBone::RightFoot};

/// Where a bone should be, and how much that counts (0..1).
struct IKGoal {
    Vec3 position;
    Quat rotation;
    float positionWeight = 0;
    float rotationWeight = 0;  ///< Counts for the body, hands and feet. At 0 they turn as comes naturally.
};

/// How a limb acts on the rest of the body. Both values run 0..1.
struct IKChain {
    /// How much the torso joins in a move that the limb could make alone. For the body chain: how much the torso
    /// leans to balance moved hips.
    float reach = 0.1f;
    /// How hard the limb drags the body once it is stretched. The body chain's scales that of all four limbs.
    float pull = 1;
};

/// All that is asked of a body, in the character's space.
struct IKGoals {
    std::array<IKGoal, IK_EFFECTOR_COUNT> effectors;
    IKGoal head;
    std::array<IKChain, IK_LIMB_COUNT> limbs;
    IKChain body;
    float maintainHeadRotation = 0.4f;  ///< At 1 the head keeps its direction however the torso leans.
    bool plantFeet = true;              ///< A foot without a goal stays where it stood.

    IKGoal& operator[](IKEffectorType type) { return effectors[size_t(type)]; }
    const IKGoal& operator[](IKEffectorType type) const { return effectors[size_t(type)]; }
};

}  // namespace engine
