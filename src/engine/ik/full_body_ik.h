#pragma once

#include "engine/animation/humanoid.h"
#include "engine/ik/body_solver.h"
#include "engine/ik/ik_pose.h"

namespace engine {

class Animator;
class IKHeadEffector;

/// Where one bone of a character should be, in world space. Until its position or rotation is written, that goes with
/// the character: it keeps to the start pose, or rides on the bone while it has no weight.
/// A `Ref<IKEffector>` may be kept; it is not a field that a template can set.
class IKEffector : public IKGoal, public Referent {
public:
    Ref<Transform> bone;
    Ref<Transform> target;  ///< When set, the position and rotation are taken from it before each solve.

    /// Moves onto the bone, and takes these weights, clamped to 0..1.
    void pinToBone(float newPositionWeight, float newRotationWeight);

private:
    friend class FullBodyIK;

    void start(const IKPose::Entry& entry, const Transform& character);
    void follow(const Transform& character);
    void rideOnBone(const Transform& character);

    struct Carried {
        Vec3 position;
        Quat rotation;
    };
    Carried local;  ///< In the character's space.
    Carried given;  ///< What it last made of that: anything else was written by someone.
    bool carriesPosition = true, carriesRotation = true;
    bool isPosed = false;
};

/// Bends a whole character towards its effectors, each frame after the animation. It starts from the pose of the
/// animator beside it, or from the rest pose, and finds the bones by their standard names.
///
///     - FullBodyIK:
///         pose: {Body: [0, 2, -0.2], LeftHand: [-1.2, 4.8, 0.5]}
///
/// Disabling it leaves the last pose, also over a playing animator, until that enters another state.
class FullBodyIK : public Component {
public:
    IKPose pose;       ///< What the effectors start as. What it leaves out follows the animation.
    float weight = 1;  ///< Of the whole solve, 0..1.
    IKChain body, leftArm, rightArm, leftLeg, rightLeg;
    float maintainHeadRotation = IKGoals().maintainHeadRotation;  ///< At 1 the head keeps its direction.
    bool plantFeet = true;  ///< A foot without weight stays where the animation has it. Off for hanging and flying.

    FullBodyIK() { joinPhase(Phase::Ik); }

    void setWeight(float value) { weight = clamp01(value); }
    IKEffector& effector(IKEffectorType type);
    IKChain& chain(IKChainType type);
    /// The limb that an effector belongs to, or the body chain.
    IKChain& chain(IKEffectorType type);
    /// The root of the rig is this component's own transform.
    Ref<Transform> bone(HumanBone which);

    /// Poses the bones now. For edit mode and tools; a running game needs no call.
    void solve();

protected:
    void OnLoaded() override { bindBones(); }
    void OnEnable() override;
    void OnPhase(Phase) override { solve(); }
    void OnDisable() override;

private:
    friend class IKHeadEffector;

    void bindBones();
    void prepare();
    IKGoals gatherGoals();

    HumanBones bones;
    HumanPose rest;
    BodySolver solver;
    std::array<IKEffector, IK_EFFECTOR_COUNT> effectors;
    bool isPrepared = false;
    std::optional<HumanPose> solved;  ///< Unset while no effector has weight.
    Ref<Animator> animator;
    Ref<IKHeadEffector> headEffector;
};

/// Pulls a character's head and upper body towards its own object.
///
///     HeadTarget: {components: [IKHeadEffector: {ik: ../Hero}]}
class IKHeadEffector : public Component {
public:
    Ref<FullBodyIK> ik;  ///< Left out: the nearest above.
    float positionWeight = 1;
    bool startOnHead = true;  ///< The object rides on the head, and pulls only once something else has moved it.

protected:
    void OnEnable() override;

private:
    friend class FullBodyIK;

    bool isPulling();
    void rideOn(const Transform& head);

    std::optional<Vec3> riddenPosition;
};

}  // namespace engine
