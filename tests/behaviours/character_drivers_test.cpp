/*
 * Drives a character, made of a FullBodyIK solver and a Puppet, through the components under test,
 * then reads back weights, muscle values and bone positions. The character tests call direct()
 * first, because it builds the scene and fills the handles that the later checks use. Time then
 * passes in chosen amounts, so that the checks fall before, during or after a fade. The last test
 * needs no character and spawns bare markers and bones instead.
 */
#include "behaviours/ik/bone_chains.h"
#include "behaviours/ik/ik_setters.h"
#include "behaviours/puppet/puppet_setters.h"
#include "support/physics_test.h"

namespace quellor {
namespace {

class CharacterDriversTest : public PhysicsTest {
protected:
    /// A woman with her left hand raised by IK, and these components on an object beside her and her puppet.
    void direct(const std::string& components, const std::string& puppetFields = "") {
        // Both strings are pasted into flow-style YAML: components into a list, puppetFields into
        // the braces of a map, so entries in either are separated by commas. Script is a sibling
        // of Girl and Puppet, hence the ../ paths in the tests.
        stage(R"(Hero:
  template: characters/woman_puppet
  children:
    Girl: {components: [FullBodyIK: {pose: {LeftHand: [-1.4, 4.8, 0.4]}}]}
    Puppet: {components: [Puppet: {)" +
              puppetFields + R"(}, BalanceBehaviour: {canGetUp: false}]}
    Script: {position: [-1.5, 3.5, 0.6], components: [)" +
              components + "]}");
        ik = at<FullBodyIK>("Hero/Girl");
        puppet = at<Puppet>("Hero/Puppet");
    }

    float heightOf(HumanBone bone) const { return ik->bone(bone)->position().y; }

    Ref<FullBodyIK> ik;
    Ref<Puppet> puppet;
};

TEST_F(CharacterDriversTest, SwitchToIKFadesTheSolverInOverAKinematicPuppet) {
    direct("SwitchPuppetToIK: {ik: ../Girl, puppetRig: ../Puppet}");
    step();
    EXPECT_EQ(ik->weight, 0);
    EXPECT_EQ(puppet->mode, PuppetMode::Kinematic);
    advance(0.6f);
    EXPECT_NEAR(heightOf(HumanBone::LeftHand), 4.8f, 0.1f);
}

TEST_F(CharacterDriversTest, SwitchToPuppetLetsTheBodyFall) {
    direct("SwitchIKToPuppet: {ik: ../Girl, puppetRig: ../Puppet, puppetBehaviour: ../Puppet}", "mode: Kinematic");
    advance(3);
    EXPECT_FALSE(ik->enabled());
    EXPECT_LT(heightOf(HumanBone::Head), 2);
}

TEST_F(CharacterDriversTest, RestoringTheAnimatorFadesOutSolverAndPuppet) {
    direct("RestoreAnimatorSpeedAndFadeOutIK: {animator: ../Girl}");
    // The fades run one after the other: at 0.45 s the solver is nearly out while the puppet still
    // maps fully, and by 1.65 s the mapping is 0 too.
    advance(0.45f);
    EXPECT_LT(ik->weight, 0.1f);
    EXPECT_EQ(puppet->mappingWeight, 1);
    advance(1.2f);
    EXPECT_EQ(puppet->mappingWeight, 0);
    EXPECT_LT(heightOf(HumanBone::LeftHand), 2.8f);
}

TEST_F(CharacterDriversTest, SettersReachOnlyWhatTheyNameAndOutliveTheirObject) {
    direct(
        "MoveEffectorTo: {ik: ../Girl, effectorType: LeftHand, duration: 0.5}, "
        "SetIKEffectorReach: {ik: ../Girl, effectors: [LeftHand, RightFoot], reach: 0.3}, "
        "SetIKMappingWeight: {ik: ../Girl, mappingWeight: 2, duration: 0.5}, "
        "SetIKBoneRotationWeight: {ik: ../Girl, effectorType: RightFoot, rotationWeight: 0.5}, "
        "SetPuppetLimbPinWeight: {puppet: ../Puppet, limbs: [../Puppet/Head], pinWeight: 0.2, "
        "allOtherLimbsPinWeight: 0.7}, "
        "SetPuppetLimbMappingWeight: {puppet: ../Puppet, limbs: [../Puppet/Head], setAllOtherLimbs: false, "
        "duration: 0.5}",
        "mode: Kinematic");
    const auto head = at<Muscle>("Hero/Puppet/Head");
    const auto hips = at<Muscle>("Hero/Puppet/Hips");
    // Read before the test itself advances time, so the setters given no duration must already
    // have taken effect.
    EXPECT_EQ(ik->effector(IKEffectorType::RightFoot).rotationWeight, 0.5f);
    EXPECT_EQ(Vec2(head->pinWeight, hips->pinWeight), Vec2(0.2f, 0.7f));

    // The 0.5 s changes are still under way when their components go; the next 0.6 s must complete
    // them, bringing the hand to where Script stood.
    destroy(at("Hero/Script"));
    advance(0.6f);
    EXPECT_THAT(ik->bone(HumanBone::LeftHand)->position(), IsNear({-1.5f, 3.5f, 0.6f}, 0.05f));
    EXPECT_THAT(Vec3(ik->leftArm.reach, ik->rightLeg.reach, ik->rightArm.reach), IsNear({0.3f, 0.3f, 0.1f}));
    // The requested weight of 2 must end as 1.
    EXPECT_EQ(ik->weight, 1);
    // With setAllOtherLimbs false the hips keep their 1, and just the listed head drops to 0.
    EXPECT_EQ(Vec2(head->mappingWeight, hips->mappingWeight), Vec2(0, 1));
}

TEST_F(CharacterDriversTest, StartConfigHandsThePuppetToPhysicsAfterItsDelay) {
    direct(
        "PuppetRigInitializationConfig: {switchToActiveOnInitialize: true, initialDelayToSwitchToActive: 1, "
        "fadeInMappingWeightDuration: 0.5}",
        "initConfig: ../Script, mappingWeight: 0.8");
    // Still inside the 1 s delay, where the mapping is held at 0 despite the configured 0.8. At
    // 1.6 s both the delay and the 0.5 s fade are over.
    advance(0.9f);
    EXPECT_EQ(puppet->mode, PuppetMode::Kinematic);
    EXPECT_EQ(puppet->mappingWeight, 0);
    advance(0.7f);
    EXPECT_EQ(puppet->mode, PuppetMode::Active);
    EXPECT_FLOAT_EQ(puppet->mappingWeight, 0.8f);
}

TEST_F(CharacterDriversTest, BonesTurnToTheirParentUntilTheMarkerLineEnds) {
    spawn(R"(
components:
  - SynchronizeAndDistributePositionOfBones: {modelOrientations: [M0, M1, M2], movedBones: [Root/A, Root/B, Root/C]}
children:
  M0: {position: [1, 0, 0]}
  M1: {position: [1, 0.5, 0]}
  M2: {position: [1, 2, 0]}
  Root: {children: {A: {}, B: {position: [0, 0, 1]}, C: {position: [0, 0, 2]}}})");
    step();
    // A matches a place at M0, (1, 0, 0), from which its parent at the origin lies along -RIGHT.
    EXPECT_THAT(at<Transform>("Root/A")->forward(), IsNear(-RIGHT));
    // One unit along the marker line is (1, 1, 0), which gives this diagonal. The line is 0.5 +
    // 1.5 = 2 long, so C, at 2 units, has reached its end and keeps its own heading.
    EXPECT_THAT(at<Transform>("Root/B")->forward(), IsNear(normalized(Vec3(-1, -1, 0))));
    EXPECT_THAT(at<Transform>("Root/C")->forward(), IsNear(FORWARD));
}

}  // namespace
}  // namespace quellor
