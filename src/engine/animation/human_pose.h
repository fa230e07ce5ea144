#pragma once

#include <array>

#include "engine/math/math.h"

namespace engine {

/// The bones that every character has, parents first. A bone's object is named "mixamorig:" and the name here.
enum class HumanBone {
    Hips,
    Spine,
    Spine1,
    Spine2,
    Neck,
    Head,
    LeftShoulder,
    LeftArm,
    LeftForeArm,
    LeftHand,
    RightShoulder,
    RightArm,
    RightForeArm,
    RightHand,
    LeftUpLeg,
    LeftLeg,
    LeftFoot,
    LeftToeBase,
    RightUpLeg,
    RightLeg,
    RightFoot,
    RightToeBase
};

inline constexpr int HUMAN_BONE_COUNT = 22;

/// The next bone along the same limb or the spine.
constexpr HumanBone nextBone(HumanBone bone) {
    return HumanBone(int(bone) + 1);
}

/// The hips are their own parent.
constexpr HumanBone parentBone(HumanBone bone) {
    using enum HumanBone;
    if (bone == Hips || bone == LeftUpLeg || bone == RightUpLeg) return Hips;
    return bone == LeftShoulder || bone == RightShoulder ? Spine2 : HumanBone(int(bone) - 1);
}

/// One value for each bone.
template <class T>
struct PerBone : std::array<T, HUMAN_BONE_COUNT> {
    using std::array<T, HUMAN_BONE_COUNT>::operator[];
    T& operator[](HumanBone bone) { return (*this)[size_t(bone)]; }
    const T& operator[](HumanBone bone) const { return (*this)[size_t(bone)]; }
};

/// A place and a turn for every bone, either each in its parent's space or all in the character's.
/// A character faces +z with its left hand at -x, and rests with every rotation the identity.
struct HumanPose {
    PerBone<Vec3> positions;
    PerBone<Quat> rotations;
};

/// Takes a pose from the parents' spaces to the character's.
HumanPose toCharacterSpace(const HumanPose& local);

}  // namespace engine
