#pragma once

#include "engine/physics/joints.h"
#include "engine/puppet/anatomy.h"
#include "engine/puppet/muscle.h"
#include "engine/puppet/target_pose.h"

namespace engine {

/// Roughly that of any limb about its own centre, per unit of mass.
inline constexpr float LIMB_INERTIA = 0.2f;

struct RagdollLimb {
    Ref<Muscle> muscle;
    Ref<ConfigurableJoint> joint;  ///< To its parent.
    float load = 0;                ///< The inertia, about the joint, of all that hangs from it.
};

using RagdollLimbs = std::array<RagdollLimb, anatomy::PART_COUNT>;

/// Finds or makes the muscles under `parent`, and fits their masses, colliders and joints to the character's bones.
RagdollLimbs buildLimbs(Transform& parent, const TargetPose& target);

}  // namespace engine
