#pragma once

#include <vector>

#include "engine/animation/animation_clip.h"

namespace engine {

/// The objects below one root that clips have moved so far, each in a numbered slot, with the pose it was found in.
class Rig {
public:
    struct Joint {
        Vec3 position;
        Quat rotation;
        Vec3 scale{1};
    };
    /// A joint for each slot.
    using Pose = std::vector<Joint>;
    /// A clip with the slot of each of its tracks; -1 where the rig has no such object.
    struct Binding {
        Ref<AnimationClip> clip;
        std::vector<int> slots;
    };

    const Pose& rest() const { return restPose; }
    /// Gives the next slot to a bone whose position and rotation are always written.
    void addBone(Transform& bone);
    Binding bind(const Transform& root, const Ref<AnimationClip>& clip);
    /// Writes only what some clip moves, so that a clip that turns an object leaves others free to move it.
    void write(const Pose& pose) const;

    /// Overwrites what the clip has keys for.
    static void sample(const Binding& binding, float seconds, Pose& pose);
    /// Moves `pose` towards `other`, for the slots that both have.
    static void blend(Pose& pose, const Pose& other, float share);

private:
    struct Slot {
        Ref<Transform> target;
        bool moves = false, turns = false, scales = false;
    };

    int slotOf(Transform& target);

    std::vector<Slot> slots;
    Pose restPose;
};

}  // namespace engine
