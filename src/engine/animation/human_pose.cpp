/*
 * Chains each bone onto its parent's already converted place and turn; one pass is enough because
 * parents come before their children.
 */
#include "engine/animation/human_pose.h"

namespace engine {

HumanPose toCharacterSpace(const HumanPose& local) {
    HumanPose pose = local;
    for (int i = 1; i < HUMAN_BONE_COUNT; ++i) {
        const HumanBone parent = parentBone(HumanBone(i));
        pose.positions[i] = pose.positions[parent] + pose.rotations[parent] * local.positions[i];
        pose.rotations[i] = pose.rotations[parent] * local.rotations[i];
    }
    return pose;
}

}  // namespace engine
