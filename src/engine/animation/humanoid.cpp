/*
 * Finds a humanoid's bone objects by name and copies local poses between them and a `HumanPose`.
 * `readPose` and `writePose` use every bone without a test, so they need a full set such as
 * `requireHumanBones` returns.
 */
#include "engine/animation/humanoid.h"

#include "engine/assets/registration.h"

namespace engine {
namespace {

std::string objectName(HumanBone bone) {
    return formatText("mixamorig:{}", bone);
}

}  // namespace

ENUM(HumanBone, Hips, Spine, Spine1, Spine2, Neck, Head, LeftShoulder, LeftArm, LeftForeArm, LeftHand, RightShoulder,
     RightArm, RightForeArm, RightHand, LeftUpLeg, LeftLeg, LeftFoot, LeftToeBase, RightUpLeg, RightLeg, RightFoot,
     RightToeBase);

Ref<Transform> findHumanBone(const Transform& root, HumanBone bone) {
    return root.findChild("//" + objectName(bone));
}

HumanBones requireHumanBones(const Transform& root) {
    HumanBones bones;
    for (int i = 0; i < HUMAN_BONE_COUNT; ++i) {
        const auto bone = HumanBone(i);
        // The parent's entry is already filled, as parents come first and a missing bone throws at
        // once: `LeftUpLeg` is sought under the hips found in the first round.
        const Transform& parent = i == 0 ? root : *bones[parentBone(bone)];
        // Only the hips may lie at any depth below the root.
        bones[i] = i == 0 ? findHumanBone(root, bone) : parent.findChild(objectName(bone));
        if (!bones[i]) throwError("the rig has no bone \"{}\" under \"{}\"", objectName(bone), parent.name());
    }
    return bones;
}

HumanPose readPose(const HumanBones& bones) {
    HumanPose pose;
    for (int i = 0; i < HUMAN_BONE_COUNT; ++i) {
        pose.positions[i] = bones[i]->localPosition();
        pose.rotations[i] = bones[i]->localRotation();
    }
    return pose;
}

void writePose(const HumanBones& bones, const HumanPose& pose) {
    for (int i = 0; i < HUMAN_BONE_COUNT; ++i) bones[i]->setLocalPose(pose.positions[i], pose.rotations[i]);
}

}  // namespace engine
