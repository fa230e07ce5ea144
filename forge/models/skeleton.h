#pragma once

#include "forge/models/model.h"

/// The one skeleton of the whole cast. It stands on y = 0 and faces +z, its right hand at +x.
namespace forge {

enum TrunkBone { Hips, Spine, Spine1, Spine2, Neck, Head, HeadTop, TRUNK_BONES };
enum LimbBone { Shoulder, Arm, ForeArm, Hand, UpLeg, Leg, Foot, ToeBase, LIMB_BONES };
inline constexpr int BONE_COUNT = int(TRUNK_BONES) + 2 * LIMB_BONES;

/// `side` is negative for the left.
constexpr int boneOf(LimbBone bone, float side) {
    return int(TRUNK_BONES) + bone + (side < 0 ? 0 : LIMB_BONES);
}

// The joints of the right side.
inline constexpr Vec3 COLLAR{0.16f, 3.95f, 0}, SHOULDER{0.6f, 3.9f, 0}, ELBOW{1.39f, 3.62f, -0.07f},
    WRIST{2.11f, 3.36f, 0.06f}, HIP{0.3f, 2.42f, 0}, KNEE{0.34f, 1.38f, 0.08f}, ANKLE{0.37f, 0.36f, -0.02f},
    TOE{0.39f, 0.1f, 0.36f};
inline constexpr Vec3 HEAD_CENTER{0, 5.03f, 0.04f};

const std::vector<Bone>& skeleton();

/// How a point on the body follows the bones.
std::vector<float> bodyBinding(Vec3 point);
std::vector<float> headBinding(Vec3 point);
/// A skirt hangs from the hips and is carried by both thighs.
std::vector<float> skirtBinding(Vec3 point);

}  // namespace forge
