#pragma once

#include "engine/puppet/limb_builder.h"

namespace engine {

/// A puppet's limbs, and the ways in which they can move. Weights are the puppet's, before each muscle's own.
class Ragdoll {
public:
    TargetPose target;

    Ragdoll(Transform& space, Transform& character);

    List<Ref<Muscle>> muscles() const;
    bool isStill() const;
    /// How far the trunk or head is from its animated place, counting only what is firmly pinned there.
    float strain(float pinWeight) const;
    Ref<Muscle> hips() const { return limbs[anatomy::HIPS].muscle; }

    /// Puts the limbs on the bones, at rest.
    void snapToBones();
    /// Slides and turns the character, about the vertical, so that its animated pose lies over the ragdoll.
    void bringCharacterOver(float groundHeight);

    // One of these three before each physics step.
    void simulate(float pinWeight, float muscleWeight, float muscleSpring);
    void follow(bool touches);
    void hold();

    /// Turns the bones as the limbs are turned. They keep their lengths, so the character never looks stretched.
    void show(float mappingWeight);

private:
    void pinLimb(int part, float weight);
    void driveJoint(int part, float spring);
    void rememberPoses();

    Transform& space;
    Ref<Transform> character;
    RagdollLimbs limbs;
    bool isSimulated = false;
    std::array<RigidPose, anatomy::PART_COUNT> earlierPoses;  ///< Before the last step, in `space`.
};

}  // namespace engine
