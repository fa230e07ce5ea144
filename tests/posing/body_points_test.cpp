/*
 * Plays small levels written as YAML and drags handles that move parts of a body: the head, the
 * hands, a ragdoll's limbs and the feet. A drag case lets its level settle, slides a finger from a
 * resting place and compares the bone or the handle with where it should end. Paths such as
 * Hero/Puppet/RightHand tie the YAML to the lookups, so both must be renamed together. The last
 * case drags nothing and checks how a level arranges itself from an index.
 */
#include "engine/physics/physics.h"
#include "posing/dragging_test.h"
#include "posing/ik/crate_foot_guide_point.h"
#include "posing/ik/ik_head_point.h"
#include "posing/level/crate_challenge_level.h"
#include "posing/progress/geometric_progress_providers.h"
#include "posing/ragdoll/ragdoll_guide_point.h"

namespace quellor {
namespace {

class BodyPointTest : public DraggingTest {
protected:
    // The path is spelled out, so this works only in levels whose character is called Hero and
    // whose bones carry this prefix.
    Vec3 bone(const std::string& name) const { return at<Transform>("Hero//mixamorig:" + name)->position(); }

    /// A standing puppet with a handle on its right hand.
    Ref<RagdollGuidePoint> playPuppet(const std::string& point, const std::string& others) {
        // The point text is spliced into a component list, which stays empty for an empty string.
        // The others text must bring its own two-space indent to become a sibling of Hero and
        // Hand.
        playLevel(R"(
  Ground: {components: [BoxCollider: {size: [60, 4, 60], center: [0, -2, 0]}]}
  Hero: {template: characters/woman_puppet, children: {Puppet: {components: [Puppet: {pinWeight: 0.4}]}}}
  Hand:
    template: levels/common/ragdoll_point
    children: {Control: {components: [ConfigurableJoint: {connectedBody: /Hero/Puppet/RightHand}]}}
    components: [)" +
                  point + "]\n" + others);
        // The puppet is simulated, so it gets a second to settle before a case reads the handle's
        // place as the start of its drag.
        advance(1);
        return at<RagdollGuidePoint>("Hand");
    }
};

TEST_F(BodyPointTest, TheHeadFollowsWithinItsBoundaryAndTheHandleReturnsOntoIt) {
    playLevel(R"(
  Hero: {template: characters/man}
  Head:
    template: levels/common/head_point
    components: [IKHeadPoint: {boundaryRadius: 1}]
    children: {Pull: {components: [IKHeadEffector: {ik: /Hero}]}}
)");
    const Vec3 rest = bone("Head");
    // The finger goes three units to the right but boundaryRadius is 1, so the handle has to stop
    // at rest + RIGHT while the finger is still down.
    slide(rest, Vec2(rest) + Vec2(3, 0));
    EXPECT_THAT(at<Transform>("Head/Control")->position(), IsNear(rest + RIGHT, 0.05f));
    lift();
    advance(0.7f);
    EXPECT_GT(bone("Head").x, 0.6f);
    EXPECT_THAT(at<Transform>("Head/Control")->position(), IsNear(bone("Head"), 0.02f));
}

TEST_F(BodyPointTest, TwoFingersLiftTwoHandsAtOnce) {
    playWithTwoFingers(R"(
  Hero: {template: characters/man, components: [FullBodyIK: {pose: {LeftHand: [-1.4, 3, 0.5], RightHand: [1.4, 3, 0.5]}}]}
  Left: {template: levels/common/ik_point, components: [IKGuidePoint: {ik: /Hero, effectorType: LeftHand}]}
  Right: {template: levels/common/ik_point, components: [IKGuidePoint: {ik: /Hero, effectorType: RightHand}]}
)");
    // Both places are read before any touch, because the expected heights are offsets from them.
    const Vec3 left = bone("LeftHand"), right = bone("RightHand");
    grab(left, 0);
    grab(right, 1);
    // Both fingers are down before either moves, and the lifts differ, 0.3 against 0.6, so
    // mixed-up fingers would show in the heights.
    touchMove(pixel(left + UP * 0.3f), 0);
    touchMove(pixel(right + UP * 0.6f), 1);
    step(2);
    EXPECT_NEAR(bone("LeftHand").y, left.y + 0.3f, 0.05f);
    EXPECT_NEAR(bone("RightHand").y, right.y + 0.6f, 0.05f);
}

TEST_F(BodyPointTest, OneHandleCarriesBothHandsAndGlidesThemHome) {
    playLevel(R"(
  Hero: {template: characters/man, components: [FullBodyIK: {pose: {LeftHand: [-0.5, 3, 0.9], RightHand: [0.5, 3, 0.9]}}]}
  Step:
    template: levels/common/ik_step
    components:
      - IKCutScene: {allowAdvanceByProgressProvider: false}
      - IKTargetPose: {pose: {LeftHand: [-0.5, 4, 0.9], RightHand: [0.5, 4, 0.9]}}
    children:
      Both:
        template: levels/common/multi_point
        components: [IKMultiGuidePoint: {ik: /Hero, effectorTypes: [LeftHand, RightHand]}]
  Done: {active: false, components: [CutScene]}
)");
    const auto point = at<GuidePoint>("Step/Both");
    // The hands start at y 3 and belong at y 4, so half a unit leaves a progress of 0.5. Each hand
    // keeps its own x, which shows that the handle shifts them and does not gather them at its
    // centre.
    slide({0, 3}, {0, 3.5f});
    EXPECT_THAT(bone("LeftHand"), IsNear({-0.5f, 3.5f, 0.9f}, 0.05f));
    EXPECT_THAT(bone("RightHand"), IsNear({0.5f, 3.5f, 0.9f}, 0.05f));
    EXPECT_NEAR(point->getProgress(), 0.5f, 0.1f);
    lift();
    EXPECT_TRUE(point->autocomplete(0.2f));
    advance(0.4f);
    // The handle ends midway between the two target hands: x is (-0.5 + 0.5) / 2 = 0, with their
    // common y and z.
    EXPECT_THAT(point->controlPoint->position(), IsNear({0, 4, 0.9f}, 0.05f));
}

TEST_F(BodyPointTest, ARagdollLimbFollowsTheFingerButNotIntoAnObstacle) {
    const auto point =
        playPuppet("", "  Wall: {layer: Obstacle, position: [4, 3, 0], components: [BoxCollider: {size: [1, 9, 9]}]}");
    const Vec2 from = point->controlPoint->position();
    EXPECT_TRUE(point->isGirl);
    slide(from, {from.x, 4});
    advance(0.5f);
    EXPECT_NEAR(at<Transform>("Hero/Puppet/RightHand")->position().y, 4, 0.1f);
    // The wall's near face is at x = 4 - 0.5 = 3.5. The finger passes it to 5, but the handle must
    // stay near 2.1.
    moveTo({5, 4});
    advance(1);
    EXPECT_NEAR(point->controlPoint->position().x, 2.1f, 0.3f);
    lift();
    advance(2);
    // Once released, the hand must drop from about 4, so the handle no longer carries it.
    EXPECT_LT(bone("RightHand").y, 3.3f);
}

TEST_F(BodyPointTest, AHeldAxisStaysWhileTheOthersFollow) {
    const auto point = playPuppet("RagdollGuidePoint: {maintainOriginalPositionWhenTouchDown: {y: true}}", "");
    const Vec3 from = point->controlPoint->position();
    // The finger moves by one unit on both axes. With y held, only the x part may arrive.
    slide(from, Vec2(from) + Vec2(1, 1));
    advance(0.5f);
    EXPECT_THAT(point->controlPoint->position(), IsNear(from + RIGHT, 0.15f));
}

TEST_F(BodyPointTest, ALimbIsPinnedOnlyIfItStaysInItsTrigger) {
    playLevel(R"(
  Limb: {components: [Rigidbody: {useGravity: false}, SphereCollider: {radius: 0.2}]}
  Hand:
    template: levels/common/ragdoll_point
    children:
      Control: {components: [ConfigurableJoint: {connectedBody: /Limb}]}
      Zone:
        position: [2, 0, 0]
        components: [BoxCollider: {isTrigger: true}, CollisionTriggerProgressProvider, RagdollCollisionProgressProviderBehavior]
)");
    advance(1);
    const auto hand = at<RagdollGuidePoint>("Hand");
    // The finger stays down from here to the end. The first attempt leaves the zone straight after
    // autocomplete, so the limb is gone by the time the outcome is settled and nothing is pinned.
    slide({0, 0}, {2, 0});
    hand->autocomplete(0);
    moveTo({0, 0});
    advance(1.2f);
    EXPECT_FALSE(hand->autocompleted);

    // The second attempt differs only in that the limb stays in the zone during the wait.
    moveTo({2, 0});
    hand->autocomplete(0);
    advance(1.2f);
    EXPECT_TRUE(hand->autocompleted);
    EXPECT_EQ(at<Rigidbody>("Limb")->mass, 10);
}

TEST_F(BodyPointTest, AReleasedFootSinksOntoACrateAndMarksItOnce) {
    playLevel(R"(
  Hero: {template: characters/man}
  Effect: {active: false}
  Crate: {position: [1.4, 0.25, 0], components: [BoxCollider: {size: [1, 0.5, 2]}, Crate: {crateStepEffectPrefab: /Effect}]}
  Ghost: {layer: Character, position: [1.4, 1, 0], components: [BoxCollider: {size: [1, 0.1, 2]}]}
  Foot:
    components: [TouchPlane, CrateFootKGuidePoint: {ik: /Hero, effectorType: RightFoot, controlPoint: Control,
                                                    allowSnapControlPointBackToBoneOnTouchUp: false}]
    children: {Control: {}}
)");
    // The crate's top is at 0.25 + 0.25 = 0.5, and Ghost is a thin box above it on the Character
    // layer. The foot is held above both, so the crate must not count as stepped on yet.
    slide(bone("RightFoot"), {1.4f, 1.6f});
    advance(0.5f);
    EXPECT_NEAR(bone("RightFoot").y, 1.6f, 0.05f);
    EXPECT_FALSE(at<Crate>("Crate")->hasBeenSteppedOn);
    // The second release lands on the same crate again. The crate has no children in the YAML, so
    // a count that stays at 1 means one effect in total.
    for (int release = 0; release < 2; ++release) {
        lift();
        advance(1.5f);
        // The bone rests about 0.24 above the crate's top at 0.5, which also shows that Ghost, at
        // a height of 1, did not hold it up.
        EXPECT_NEAR(bone("RightFoot").y, 0.74f, 0.03f);
        EXPECT_EQ(at<Transform>("Crate")->childCount(), 1);
        grab({1.4f, 0.75f});
    }
}

TEST_F(BodyPointTest, AFootHandleLeftAwayFromTheFootSettlesOnItWithoutPullingItAway) {
    playLevel(R"(
  Hero: {template: characters/man}
  Foot:
    position: [3, 4, 0]
    components: [TouchPlane, CrateFootKGuidePoint: {ik: /Hero, effectorType: RightFoot, controlPoint: Control}]
    children: {Control: {}}
)");
    // Nobody touches the handle, which starts far off at (3, 4). It has to come to the foot, and
    // the foot must stay near the ground.
    advance(1);
    EXPECT_LT(bone("RightFoot").y, 0.5f);
    EXPECT_THAT(at<Transform>("Foot/Control")->position(), IsNear(bone("RightFoot"), 0.05f));
}

TEST_F(BodyPointTest, TheCrateChallengeSetsItselfUpFromItsIndex) {
    writeContent("climber.yaml", R"(
base: characters/man
children:
  Left: {template: levels/common/ik_point, components: [IKGuidePoint: {ik: .., effectorType: LeftFoot}]}
  Right: {template: levels/common/ik_point, components: [IKGuidePoint: {ik: .., effectorType: RightFoot}]}
)");
    writeContent("layout.yaml", R"(
active: false
children:
  Crate: {components: [Crate, MeshRenderer: {mesh: primitives/cube}]}
)");
    // The parsed template serves as a source for copies, so levelIndex can be set on it before
    // each copy starts.
    const auto source = parseTemplate(R"(
components:
  - CrateChallengeLevel: {cratesForLevelIndexes: [Short, Long], crateMaterials: [{color: red}], girl: Girl, man: Man}
  - InputManager
children:
  Girl: {template: climber}
  Man: {template: climber}
  Short: {template: layout, position: [0, 0, 2]}
  Long: {template: layout, position: [0, 0, 6]}
  Finish: {components: [CrossLineProgressProvider: {targetPoint: ., movedObject: /Man, axis: Z}]}
)")
                            ->get<CrateChallengeLevel>();
    // The expected finish lies 1.5 beyond the z of the chosen layout: Short at 2 gives 3.5 and
    // Long at 6 gives 7.5.
    for (const auto& [index, isMan, finish] : {std::tuple{0, true, 3.5f}, {2, false, 7.5f}, {3, true, 3.5f}}) {
        source->levelIndex = index;
        const auto climb = instantiate(source);
        step(8);
        EXPECT_EQ(climb->man->activeSelf(), isMan);
        EXPECT_TRUE(climb->leftFoot->isActiveAndEnabled());
        EXPECT_EQ(findComponent<CrossLineProgressProvider>()->threshold, finish);
        destroy(climb->object());
        // The old level must be gone before the next round, since findComponent searches without a
        // path and could return a leftover.
        step(2);
        EXPECT_FALSE(findComponent<Crate>());
    }
}

}  // namespace
}  // namespace quellor
