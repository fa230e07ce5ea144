/*
 * Tests the Animator and the ClipPlayer, mainly on an object whose child Box shows what was
 * played. The fixture writes three clips with simple numbers; a test spawns a controller given as
 * YAML, moves time on by frames or by update(), and compares the box with the value that the clip
 * has at that moment. The small classes at the top are hooks that the animator calls for states,
 * for root motion and for the look-at pass.
 */
#include "engine/animation/animator.h"

#include "engine/animation/clip_player.h"
#include "support/scene_test.h"
#include "support/test_rig.h"

namespace engine {

/// Adds a letter to the animator's tag for each call.
class RecordState : public StateBehaviour {
public:
    void OnStateEnter(Animator& animator) override { animator.object().tag += "<"; }
    void OnStateUpdate(Animator& animator) override { animator.object().tag += "."; }
    void OnStateExit(Animator& animator) override { animator.object().tag += ">"; }
};
DATA_ASSET(RecordState, StateBehaviour);

// Takes the root motion over: it notes the position the animator offers and moves nothing itself.
class RecordRootMotion : public Component, public RootMotionHandler {
public:
    Vec3 offered;
    void OnAnimatorMove() override { offered = get<Animator>()->rootPosition(); }
};
COMPONENT(RecordRootMotion, Component);

class LookRight : public Component, public LookAtHandler {
public:
    void OnAnimatorIK() override {
        get<Animator>()->setLookAtWeight(1, 0.3f, 1, 1, 0);
        get<Animator>()->setLookAtPosition({100, 4.65f, 100});
    }
};
COMPONENT(LookRight, Component);

namespace {

class AnimatorTest : public SceneTest {
protected:
    // In slide x equals the seconds played, up to 2, and in rise the height is 1 plus the seconds,
    // up to 2. The turn clip has a single key, 80 degrees about y, and leaves the position alone.
    AnimatorTest() {
        writeContent("slide.yaml",
                     "{asset: AnimationClip, tracks: [{target: Box, positions: {times: [0, 0.2, 2], values: [[0, 0, "
                     "0], [0.2, 0, 0], [2, 0, 0]]}}]}");
        writeContent("rise.yaml",
                     "{asset: AnimationClip, tracks: [{target: Box, positions: {times: [0, 1], values: [[0, 1, 0], [0, "
                     "2, 0]]}}]}");
        writeContent("turn.yaml",
                     "{asset: AnimationClip, tracks: [{target: Box, rotations: {times: [0], values: [[0, 80, 0]]}}]}");
    }

    Ref<Animator> spawnWith(const std::string& controller) {
        return spawn<Animator>("{components: [{Animator: {controller: " + controller + "}}], children: {Box: {}}}");
    }
    Vec3 box() const { return at<Transform>("Box")->localPosition(); }
};

TEST_F(AnimatorTest, PlaysLoopsAndStepsByHand) {
    auto animator = spawnWith("{states: [{clip: slide}, {clip: rise, loop: false}]}");
    // Half a second into the second round of a 2-second clip: x is 0.5 and the normalized time 2.5
    // / 2 = 1.25.
    advance(2.5f);
    EXPECT_THAT(box(), IsNear({0.5f, 0, 0}, 0.02f));
    EXPECT_NEAR(animator->currentState().normalizedTime, 1.25f, 0.01f);

    animator->speed = 0;
    // Normalized time 1 shows the last pose, x = 2, and does not wrap to the start, though the
    // clip loops.
    animator->play(animator->currentState().fullPathHash, 0, 1);
    step(5);
    EXPECT_THAT(box(), IsNear({2, 0, 0}));

    // A disabled animator ignores the frames, so the five steps below add nothing and only
    // update() moves time.
    animator->setEnabled(false);
    animator->speed = 1;
    animator->play("rise");
    step(5);
    // Each entry goes on from the one before: half a second gives 1.5, a quarter back 1.25, a NaN
    // changes nothing, and 9 seconds stop at the last pose, 2, as rise does not loop.
    for (auto [seconds, height] : {std::pair{0.5f, 1.5f}, {0.f, 1.5f}, {-0.25f, 1.25f}, {NAN, 1.25f}, {9.f, 2.f}}) {
        animator->update(seconds);
        EXPECT_THAT(box(), IsNear({0, height, 0})) << seconds;
    }
    animator->play("missing");
    EXPECT_EQ(timesLogged("no state \"missing\""), 1);
    EXPECT_EQ(animator->currentClip()->name, "rise");
}

TEST_F(AnimatorTest, ACrossFadeCanBeHeldAtAnyBlend) {
    auto animator = spawnWith("{states: [{clip: slide}, {clip: rise, loop: false, next: slide}]}");
    animator->speed = 0;
    for (float blend : {0.5f, 0.f, 1.f, 0.25f}) {
        animator->play(Animator::stringToHash("Base Layer.slide"), 0, 0.5f);
        animator->update(0);
        // With the speed at 0 the last argument alone sets the blend between slide at half its
        // length, (1, 0, 0), and rise at its end, (0, 2, 0): 0.25 gives (0.75, 0.5, 0). The play()
        // above drops the fade of the round before.
        animator->crossFade(Animator::stringToHash("Base Layer.rise"), 1, 0, 1, blend);
        step(3);
        EXPECT_THAT(box(), IsNear(lerp(Vec3(1, 0, 0), Vec3(0, 2, 0), blend))) << blend;
    }
}

TEST_F(AnimatorTest, TransitionsFollowTriggersConditionsAndClipEndsWithoutAJump) {
    auto animator = spawnWith(R"({
        states: [{name: still, trigger: Stop}, {clip: slide}, {clip: rise, trigger: Rise, loop: false, next: still}],
        transitions: [{from: still, to: slide, when: [Walking, "Gear > 1"]}, {from: slide, to: still, when: ["!Walking"]}]})");
    const auto stateAfter = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            const Vec3 before = box();
            step();
            // Rise starts at height 1, so a cut into it from height 0 would move the box by 1 in
            // one frame; a blend stays below the bound.
            EXPECT_LT(glm::distance(box(), before), 0.2f);
        }
        return animator->currentState().name;
    };
    animator->setBool("Walking", true);
    EXPECT_EQ(stateAfter(2), "still");
    animator->setInteger("Gear", 2);
    EXPECT_EQ(stateAfter(30), "slide");
    animator->setBool("Walking", false);
    EXPECT_EQ(stateAfter(5), "still");
    animator->setTrigger("Rise");
    // At 60 frames a second rise lasts 60 frames: after 50 it still plays, after 90 its `next` has
    // led to still.
    EXPECT_EQ(stateAfter(50), "rise");
    EXPECT_EQ(stateAfter(40), "still");

    animator->setTrigger("Rise");
    animator->setTrigger("Stop");
    EXPECT_EQ(stateAfter(3), "still");
}

TEST_F(AnimatorTest, LayersBlendOnlyWhatTheirClipsMoveAndASwapStartsAfresh) {
    auto animator = spawnWith("{clip: slide, layers: [{name: Upper, states: [{clip: turn}]}]}");
    animator->setLayerWeight(1, 0.5f);
    animator->update(1);
    EXPECT_THAT(box(), IsNear({1, 0, 0}));
    // Half the weight gives half of the 80 degrees, and the position stays that of slide, since
    // turn has no track for it.
    EXPECT_NEAR(at<Transform>("Box")->localEulerAngles().y, 40, 0.1f);

    writeContent("other.yaml", "{asset: AnimatorController, clip: rise}");
    animator->controller = require<AnimatorController>("other");
    // No time passes, yet the pose is the new controller's first one, and the turn of the old
    // layer is gone.
    animator->update(0);
    EXPECT_THAT(box(), IsNear({0, 1, 0}));
    EXPECT_EQ(at<Transform>("Box")->localRotation(), Quat());
}

TEST_F(AnimatorTest, StateBehavioursHearEnterUpdateAndExit) {
    auto animator =
        spawnWith("{states: [{clip: slide, behaviours: [{asset: RecordState}]}, {clip: rise, trigger: Go}]}");
    animator->object().tag = "";
    step(3);
    animator->setTrigger("Go");
    step(3);
    EXPECT_EQ(animator->object().tag, "<..>");
}

TEST_F(AnimatorTest, RootMotionMovesTheObjectUnlessAHandlerTakesIt) {
    auto animator = spawnWith("{states: [{clip: slide, velocity: [0, 0, 2]}]}");
    animator->transform().setEulerAngles({0, 90, 0});
    animator->update(1);
    animator->applyRootMotion = true;
    // The object is turned by 90 degrees, so its forward velocity of 2 points along x. The update
    // before, without root motion, moved nothing, or x would be 4 here.
    animator->update(1);
    EXPECT_THAT(animator->transform().position(), IsNear({2, 0, 0}));

    auto handler = animator->object().add<RecordRootMotion>();
    animator->update(1);
    // The offer is the old x of 2 plus another 2, and the object stays, since the handler did not
    // apply it.
    EXPECT_THAT(handler->offered, IsNear({4, 0, 0}));
    EXPECT_THAT(animator->transform().position(), IsNear({2, 0, 0}));
}

TEST_F(AnimatorTest, TheLookAtPassTurnsTheFaceWithoutDrifting) {
    auto animator = spawn<Animator>(
        "{components: [{Animator: {controller: {states: [{name: rest}]}}}, {LookRight: {}}], children: {" +
        testRigYaml() + "}}");
    // Twenty frames, so that a turn which added to the last frame's would show.
    step(20);
    EXPECT_LT(angleBetween(animator->bone(HumanBone::Head)->forward(), {1, 0, 1}), 1);
    // The target lies 45 degrees to the right, and 0.3 of that, the body's share that LookRight
    // sets, is 13.5.
    EXPECT_NEAR(animator->bone(HumanBone::Spine2)->eulerAngles().y, 13.5f, 1);
}

TEST_F(AnimatorTest, FaultyControllersAreLoadErrors) {
    const std::pair<std::string, std::string> cases[] = {
        {"{controller: {states: [{clip: slide, next: nowhere}]}}", "nowhere"},
        {"{controller: {clip: slide, transitions: [{to: slide, when: ['Speed >= 1']}]}}", "a condition"},
        {"{controller: {clip: {tracks: [{positions: {times: [0, 1], values: [[0, 0, 0]]}}]}}}", "one value for each"},
        {"{controller: {clip: slide}, startState: rise}", "no state \"rise\""},
    };
    for (const auto& test : cases) {
        EXPECT_THAT([&] { parseTemplate("components: [{Animator: " + test.first + "}]"); },
                    testing::ThrowsMessage<Error>(testing::HasSubstr(test.second)));
    }
}

TEST_F(AnimatorTest, AClipPlayerPlaysAtItsClipsSpeedAndStopsOnTheLastPose) {
    auto player = spawn<ClipPlayer>("{components: [{ClipPlayer: {clips: [slide, rise]}}], children: {Box: {}}}");
    player->setSpeed("slide", 4);
    player->play("slide");
    // At speed 4 the two seconds take half a second, so the clip is over and its last pose stays.
    advance(0.6f);
    EXPECT_THAT(box(), IsNear({2, 0, 0}));
    EXPECT_FALSE(player->isPlaying());

    player->setSpeed("rise", -1);
    player->play("rise");
    // Speed -1 starts at the end, height 2, and goes back by 0.25.
    advance(0.25f);
    EXPECT_THAT(box(), IsNear({0, 1.75f, 0}, 0.02f));
    EXPECT_THROW(player->play("missing"), Error);
}

}  // namespace
}  // namespace engine
