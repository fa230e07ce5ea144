/*
 * Runs FullBodyIK on a test rig and compares the world positions of bones after a number of
 * frames. spawnCharacter must come first in a test that uses ik or place, since it fills the
 * reference both depend on. Tests then change effectors, weights or the animator, step, and
 * compare with points worked out by hand, earlier positions or the rig's rest pose. The last test
 * spawns nothing and checks that a broken rig is refused while its template is parsed.
 */
#include "engine/ik/full_body_ik.h"

#include "engine/animation/animator.h"
#include "support/scene_test.h"
#include "support/test_rig.h"

namespace engine {
namespace {

using enum HumanBone;
using Effector = IKEffectorType;

// Ends in a comma and a space because spawnCharacter pastes it in front of the FullBodyIK entry.
// The first state turns the spine from 0 to 20 about z within a second; the second is entered
// through its trigger.
const std::string SWAYING = R"({Animator: {controller: {states: [
    {name: sway, clip: {tracks: [{target: "mixamorig:Spine", rotations: {times: [0, 1], values: [[0, 0, 0], [0, 0, 20]]}}]}},
    {name: rest, trigger: Rest}]}}}, )";

class FullBodyIKTest : public SceneTest {
protected:
    Ref<FullBodyIK> ik;
    // These positions are relative to the character, so they equal world positions while it stands
    // unturned and unscaled at the origin. Otherwise they must go through transformPoint first.
    const HumanPose rest = toCharacterSpace(testRig());

    // The animator and children fragments are joined to what follows them as they are, so a
    // non-empty one has to bring its own trailing comma.
    void spawnCharacter(const std::string& fields, const std::string& animator = "", const std::string& children = "") {
        ik = spawn<FullBodyIK>("{components: [" + animator + "{FullBodyIK: " + fields + "}], children: {" + children +
                               testRigYaml() + "}}");
    }
    Vec3 place(HumanBone bone) const { return ik->bone(bone)->position(); }
};

TEST_F(FullBodyIKTest, TheStartPoseGoesWithTheCharacterUntilAnEffectorIsWritten) {
    spawnCharacter("{pose: {Body: [0, 2, 0], LeftHand: [-1, 4, 0.5], RightHand: {target: Cup}}}", "",
                   "Cup: {position: [1, 3, 1]}, ");
    Transform& character = ik->transform();
    character.setPositionAndRotation({10, 0, 0}, euler(0, 180, 0));
    character.setLocalScale(Vec3(2));
    step();
    // Scaling (-1, 4, 0.5) by 2 gives (-2, 8, 1), the half turn flips x and z to (2, 8, -1), and
    // the offset of 10 leads to (12, 8, -1).
    EXPECT_THAT(place(LeftHand), IsNear({12, 8, -1}, 0.02f));
    EXPECT_THAT(place(RightHand), IsNear({8, 6, -2}, 0.02f));
    EXPECT_THAT(place(Hips), IsNear({10, 4, 0}, 0.02f));
    EXPECT_THAT(place(LeftFoot), IsNear(character.transformPoint(rest.positions[LeftFoot]), 0.02f));

    // Effector positions are in world space. Once written, the hand stays put while the character
    // moves on by one, whereas the untouched body effector still travels along, taking the hips
    // from x 10 to 11.
    ik->effector(Effector::LeftHand).position = {13, 7, -1};
    character.translate(RIGHT);
    step(2);
    EXPECT_THAT(place(LeftHand), IsNear({13, 7, -1}, 0.02f));
    EXPECT_THAT(place(Hips), IsNear({11, 4, 0}, 0.02f));
}

TEST_F(FullBodyIKTest, PinningAPosedCharacterOrGivingAnEffectorWeightDoesNotMoveIt) {
    spawnCharacter("{pose: {LeftHand: [-1, 5, 0.5], RightFoot: [1.2, 1.2, 0.3]}}", SWAYING);
    step(10);
    // Stops the sway, so that any movement from here on comes from the effectors.
    ik->get<Animator>()->speed = 0;
    PerBone<Vec3> before;
    for (int i = 0; i < HUMAN_BONE_COUNT; ++i) before[i] = place(HumanBone(i));
    for (Effector type : {Effector::Body, Effector::LeftHand, Effector::LeftFoot, Effector::RightFoot})
        ik->effector(type).pinToBone(1, 0);
    // No position is written for this effector. The hand can stay where it is only if the effector
    // already matches it when the weight arrives.
    ik->effector(Effector::RightHand).positionWeight = 1;
    step(100);
    for (int i = 0; i < HUMAN_BONE_COUNT; ++i) EXPECT_THAT(place(HumanBone(i)), IsNear(before[i], 0.1f)) << i;
}

TEST_F(FullBodyIKTest, FadingTheWeightOutReturnsToTheRestPose) {
    spawnCharacter("{pose: {RightHand: [3, 3, 1]}}");
    step(30);
    // A weight below zero has to act like zero; extrapolating would push the hand away from the
    // rest pose.
    ik->setWeight(-1);
    step();
    EXPECT_THAT(place(RightHand), IsNear(rest.positions[RightHand]));
    EXPECT_THAT(place(Hips), IsNear(rest.positions[Hips]));
}

TEST_F(FullBodyIKTest, DisabledItKeepsItsPoseOverTheAnimatorUntilAnotherStateFadesIn) {
    spawnCharacter("{pose: {LeftHand: [-1, 5, 0.5]}}", SWAYING);
    step();
    const Vec3 head = place(Head);
    step(20);
    // With the solver enabled the clip still shows through: the head sways although the left hand
    // has a fixed target.
    EXPECT_GT(glm::distance(place(Head), head), 0.1f);

    ik->setEnabled(false);
    step(20);
    EXPECT_THAT(place(LeftHand), IsNear({-1, 5, 0.5f}, 0.01f));
    ik->get<Animator>()->setTrigger("Rest");
    step();
    // One frame into the fade the hand may have left the held pose by no more than 0.4, which
    // rules out a sudden jump. Twenty frames later it must have arrived.
    EXPECT_THAT(place(LeftHand), IsNear({-1, 5, 0.5f}, 0.4f));
    step(20);
    EXPECT_THAT(place(LeftHand), IsNear(rest.positions[LeftHand]));
}

TEST_F(FullBodyIKTest, TheHeadEffectorRidesOnTheHeadUntilItIsMoved) {
    spawnCharacter("{pose: {Body: [0, 2.2, 0]}}", "", "Target: {components: [{IKHeadEffector: {}}]}, ");
    step(2);
    const auto target = at<Transform>("Target");
    EXPECT_THAT(target->position(), IsNear(place(Head)));
    // Moving the target reverses the roles: until now it followed the head, from here the head
    // reaches for it.
    target->setPosition({0.9f, 3.85f, 0.2f});
    step(2);
    EXPECT_THAT(place(Head), IsNear({0.9f, 3.85f, 0.2f}, 0.1f));
}

TEST_F(FullBodyIKTest, AMissingBoneIsALoadErrorThatNamesIt) {
    std::string rig = testRigYaml();
    // Overwrites the four letters of "Left", which makes the bone "LostForeArm". The error has to
    // give the name that was looked for, not the one found in the rig.
    rig.replace(rig.find("LeftForeArm"), 4, "Lost");
    EXPECT_THAT([&] { parseTemplate("{components: [{FullBodyIK: {}}], children: {" + rig + "}}"); },
                testing::ThrowsMessage<Error>(testing::HasSubstr("mixamorig:LeftForeArm")));
}

}  // namespace
}  // namespace engine
