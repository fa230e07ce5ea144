#pragma once

#include <optional>

#include "engine/animation/humanoid.h"
#include "engine/physics/rigid_pose.h"

namespace engine {

/// How long ago the last physics step ended, on the game clock.
float secondsSinceStep();

/// The pose that animation and IK give a character, kept apart from the ragdoll's pose that is written over it.
class TargetPose {
public:
    struct Motion {
        RigidPose pose;
        Vec3 velocity;
        Vec3 angularVelocity;
    };

    /// Poses are kept in `space`, so that moving a puppet together with its character is no movement to follow.
    TargetPose(Transform& space, const Transform& character);

    Transform& bone(HumanBone which) const { return *bones[which]; }
    /// False once a bone has been destroyed.
    bool isWhole() const;

    /// Takes the pose that the bones have now, `seconds` after the last; 0 makes it a pose at rest.
    void read(float seconds);
    /// Moves the pose on at its last speed, since physics steps fall between the frames.
    void advance(float seconds) { secondsAhead += seconds; }
    /// In the world.
    Motion motionOf(HumanBone which) const;

    /// Gives the bones the pose last read, and lets `write` put another over it.
    void overwrite(const std::function<void()>& write);
    /// Undoes `overwrite`, or a bone that nothing animates would take the ragdoll's pose for its goal.
    void restore();
    /// What the bones show, while that is not the animated pose.
    std::optional<HumanPose> overwritten() const;

private:
    RigidPose localPose(int index) const { return {bones[index]->localPosition(), bones[index]->localRotation()}; }

    Transform& space;
    HumanBones bones;
    PerBone<Motion> motions;
    PerBone<RigidPose> animated;
    std::optional<PerBone<RigidPose>> shown;
    float secondsAhead = 0;
};

}  // namespace engine
