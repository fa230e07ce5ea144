/*
 * Builds a figure from fixed bone positions, each relative to its parent bone, and writes the same
 * figure as template text. The text takes its numbers from testRig, so the two agree.
 */
#pragma once

#include "engine/animation/human_pose.h"
#include "engine/engine.h"

namespace engine {

/// A figure about six units tall in an A-pose, in the parents' spaces.
inline HumanPose testRig() {
    using enum HumanBone;
    HumanPose rig{};
    const Vec3 trunk[] = {{0, 2.7f, 0}, {0, 0.3f, 0}, {0, 0.4f, 0}, {0, 0.4f, 0}, {0, 0.55f, 0}, {0, 0.3f, 0}};
    const Vec3 arm[] = {{0.15f, 0.35f, 0}, {0.45f, -0.05f, 0}, {0.6f, -0.6f, -0.08f}, {0.55f, -0.55f, 0.14f}};
    const Vec3 leg[] = {{0.32f, -0.15f, 0}, {0, -1.15f, 0.08f}, {0, -1.1f, -0.1f}, {0, -0.22f, 0.4f}};
    // Relies on the trunk's six bones being the first of HumanBone.
    std::ranges::copy(trunk, rig.positions.begin());
    for (int i = 0; i < 4; ++i) {
        rig.positions[int(RightShoulder) + i] = arm[i];
        // Negating x mirrors the right side: a shoulder at 0.15 gives one at -0.15. The four bones
        // of a limb must follow one another in HumanBone.
        rig.positions[int(LeftShoulder) + i] = arm[i] * Vec3(-1, 1, 1);
        rig.positions[int(RightUpLeg) + i] = leg[i];
        rig.positions[int(LeftUpLeg) + i] = leg[i] * Vec3(-1, 1, 1);
    }
    return rig;
}

/// The same figure as an entry of a template's `children`.
inline std::string testRigYaml(HumanBone bone = HumanBone::Hips) {
    std::string children;
    for (int i = 1; i < HUMAN_BONE_COUNT; ++i) {
        // Each bone writes the bones whose parent it is, down to those without children. Bone 0 is
        // passed over, as the root is nobody's child.
        if (parentBone(HumanBone(i)) == bone) children += (children.empty() ? "" : ", ") + testRigYaml(HumanBone(i));
    }
    const Vec3 at = testRig().positions[bone];
    return formatText("\"mixamorig:{}\": {{position: [{}, {}, {}], children: {{{}}}}}", bone, at.x, at.y, at.z,
                      children);
}

}  // namespace engine
