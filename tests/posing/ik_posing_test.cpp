/*
 * Drags one hand of a posed character towards a target pose and checks the handle, the bone, the
 * measured progress and the way the step ends. The play helper builds the level and fills point
 * and goal, which the other members rely on. Finger, handle and bone are separate places: limits
 * hold the handle back from the finger, and the bone follows the handle as far as the body allows.
 */
#include "posing/dragging_test.h"
#include "posing/guide/guide_point_sprite.h"
#include "posing/ik/ik_cut_scene.h"
#include "posing/ik/ik_guide_point_companions.h"

namespace quellor {
namespace {

// START and TARGET repeat the hand positions written in the YAML of play, so both places must
// change together.
constexpr Vec2 START{1.5f, 3};
constexpr Vec2 TARGET{1.5f, 4.5f};

class IkPosing : public DraggingTest {
protected:
    /// A right hand that belongs 1.5 above where it starts.
    void play(const std::string& pointFields = "", const std::string& goalFields = "", const std::string& extra = "") {
        // The goal's fields come first because Goal stands above Hand in the text, the reverse of
        // the parameter order. The extra text is appended after formatting and keeps single
        // braces. The step may not advance by its progress, so reaching the pose does not end it
        // during a case.
        playLevel(formatText(R"(
  Hero: {{template: characters/woman, components: [FullBodyIK: {{pose: {{RightHand: [1.5, 3, 0]}}}}]}}
  Step:
    components: [IKCutScene: {{next: ../Next, progressProvider: Goal, allowAdvanceByProgressProvider: false}}]
    children:
      Goal:
        components: [IKProgressProvider: {{types: [RightHand], {}}}]
        children:
          Pose:
            components: [IKBoneOrientationCache: {{ik: /Hero}}]
            children:
              Body: {{position: [0, 2.6, 0], components: [IKBoneOrientation]}}
              Hand: {{position: [1.5, 4.5, 0], components: [IKBoneOrientation: {{type: RightHand}}]}}
      Hand:
        components: [TouchPlane, IKGuidePoint: {{ik: /Hero, effectorType: RightHand, controlPoint: Control, {}}}]
        children: {{Control: {{}}}}
  Next: {{active: false, components: [CutScene]}}
)",
                             goalFields, pointFields) +
                  extra);
        point = at<IKGuidePoint>("Step/Hand");
        goal = at<IKProgressProvider>("Step/Goal");
    }

    // Reads the bone and not the handle, since the two can be apart.
    Vec3 hand() const { return point->effector->bone->position(); }

    Ref<IKGuidePoint> point;
    Ref<IKProgressProvider> goal;
};

TEST_F(IkPosing, ProgressIsTheShareOfTheWayThatRemains) {
    play();
    EXPECT_NEAR(goal->getProgress(), 1, 0.01f);
    // The way is 1.5 long, so 0.75 upwards leaves half of it.
    slide(START, {1.5f, 3.75f});
    EXPECT_NEAR(goal->getProgress(), 0.5f, 0.02f);
    EXPECT_THAT(point->getTargetPosition(), IsNear({TARGET, 0}));

    point->progressEase = Ease::InSine;
    point->maxDistanceToTargetToPerformProgressEasing = 1.5f;
    // The eased value of a half is 1 - cos(0.5 * 90°) = 0.293.
    EXPECT_NEAR(point->getProgress(), 0.293f, 0.02f);

    moveTo(START);
    // This is about 1.92 from the target, farther than the start, and the progress must stop at
    // exactly 1.
    moveTo({1.2f, 2.6f});
    EXPECT_EQ(goal->getProgress(), 1);
}

TEST_F(IkPosing, ARelativeGoalGoesWithTheBody) {
    play("", "measureOrientationRelativeToBody: true");
    const float before = goal->getProgress();
    // The distance that remains, 1.5, is divided by the length from Body to Hand in the goal pose,
    // (1.5, 1.9) or about 2.42, which gives 0.62.
    EXPECT_NEAR(before, 1.5f / glm::length(Vec2(1.5f, 1.9f)), 0.05f);
    at<Transform>("Hero")->translate({3, 0, 0});
    EXPECT_NEAR(goal->getProgress(), before, 1e-3f);
}

TEST_F(IkPosing, TheHandleKeepsWithinReachAndReturnsOntoTheLimb) {
    play("maxEffectorToBoneDistance: 0.4");
    // Without pull the body does not lean after the hand, so the finger gets far beyond the arm's
    // reach.
    at<FullBodyIK>("Hero")->body.pull = 0;
    slide(START, {4.4f, 4});
    EXPECT_NEAR(glm::distance(point->controlPoint->position(), hand()), 0.4f, 0.02f);
    lift();
    advance(0.7f);
    EXPECT_THAT(point->controlPoint->position(), IsNear(hand()));
    // The handle must return to the limb where it now is, and the hand must not go back to 1.5.
    EXPECT_GT(hand().x, 2);
}

TEST_F(IkPosing, AFarTouchIsIgnoredAndABoundaryHolds) {
    play("touchDistanceToPointToMove: 1, boundaryRadius: 0.5");
    // The touch lands 1.1 from the handle, just over the allowed 1, so the whole slide has no
    // effect.
    slide(START + Vec2(1.1f, 0), TARGET);
    lift();
    EXPECT_THAT(hand(), IsNear({START, 0}, 0.02f));
    slide(START, TARGET);
    EXPECT_THAT(hand(), IsNear({1.5f, 3.5f, 0}, 0.02f));
}

TEST_F(IkPosing, TheCircleTurnsGreenAndSnapsTheLimbWhenItIsLetGoNearItsTarget) {
    play();
    const auto circle = spawn<GuidePointSprite>(R"(
base: ui/canvas
children: {Circle: {components: [Image: {takesPointer: false}, GuidePointSprite: {progressGradient: [[0, "#00ff00"], [1, "#ff0000"]]}]}}
)");
    circle->guidePoint = point;
    circle->followedTransform = point->controlPoint;
    // Let go 0.4 below the target, the limb must not snap. The next slide ends 0.2 below it, which
    // is near enough, but only once the finger lifts.
    slide(START, {1.5f, 4.1f});
    lift();
    advance(1);
    EXPECT_FALSE(point->autocompleted);
    EXPECT_LT(glm::distance(circle->rectTransform->screenCenter(), pixel(hand())), 1);

    slide({1.5f, 4.1f}, {1.5f, 4.3f});
    advance(1);
    EXPECT_GT(circle->image->color.g, 0.7f);
    EXPECT_FALSE(point->autocompleted);
    lift();
    advance(1);
    EXPECT_THAT(hand(), IsNear({TARGET, 0}, 0.02f));
    EXPECT_EQ(circle->image->color.a, 0);

    // A completed point ignores further drags until reset makes it movable again.
    slide(TARGET, START);
    lift();
    EXPECT_THAT(hand(), IsNear({TARGET, 0}, 0.02f));
    point->reset();
    step(10);
    slide(TARGET, START);
    EXPECT_NEAR(point->getProgress(), 1, 0.02f);
}

TEST_F(IkPosing, TheContinueButtonGlidesSlowlyIntoThePoseAndLeavesOnce) {
    play();
    const auto posing = at<IKCutScene>("Step");
    int told = 0;
    posing->advanceListeners.add(level, [&] { ++told; });
    posing->advanceCutSceneByContinueButton();
    advance(1.3f);
    // The glide is still running after 1.3 seconds. A second request must neither cut it short nor
    // tell the listeners twice.
    posing->advanceCutScene();
    EXPECT_EQ(level->currentCutScene, posing);
    advance(1);
    EXPECT_EQ(level->currentCutScene, at<CutScene>("Next"));
    EXPECT_EQ(told, 1);
    // The solver is off by now, yet the hand has to keep the pose it reached.
    EXPECT_FALSE(at<FullBodyIK>("Hero")->enabled());
    EXPECT_THAT(hand(), IsNear({TARGET, 0}, 0.02f));
}

TEST_F(IkPosing, AHeldTouchSlidesAPointAndTellsItsListenersOnlyOnArrival) {
    play("touchDistanceToPointToMove: 1, allowSnapControlPointBackToBoneOnTouchUp: false", "", R"(
  Slider:
    components:
      - MoveGuideControlPointOnTouch: {guidePoint: /Step/Hand, axis: [0, 1, 1], valueWhenTouchUp: 3, valueWhenTouchDown: 4}
)");
    int arrivals = 0;
    at<MoveGuideControlPointOnTouch>("Slider")->touchDownListeners.add(level, [&] { ++arrivals; });
    // The touch is about 5.4 from the handle, beyond its limit of 1, so only the slider reacts. A
    // short tap ends before the point arrives, and the listeners stay silent.
    tap(pixel({-3, 0}));
    advance(1);
    EXPECT_EQ(arrivals, 0);
    grab({-3, 0});
    advance(1);
    EXPECT_EQ(arrivals, 1);
    EXPECT_THAT(hand(), IsNear({1.5f, 4, 0}, 0.02f));
}

TEST_F(IkPosing, AWrittenPoseCanBeReachedAlthoughItLiesAtAnotherDepth) {
    playLevel(R"(
  Hero: {template: characters/woman, rotation: [0, 180, 0], components: [FullBodyIK: {pose: {LeftHand: [-1.5, 3, 0]}}]}
  Step: {template: levels/common/ik_step, components: [IKTargetPose: {pose: {LeftHand: [-1.4, 4.2, 0.8]}}]}
  Step/Continue: {remove: true}
  Done: {active: false, components: [CutScene]}
)");
    point = at<IKGuidePoint>("Step/LeftHand");
    slide(START, {1.4f, 4.2f});
    // The hero is turned by 180 degrees, which flips the signs of x and z: the written (-1.4, 4.2,
    // 0.8) lies at (1.4, 4.2, -0.8). The finger gives only x and y, so the depth has to come from
    // the target pose.
    EXPECT_THAT(hand(), IsNear({1.4f, 4.2f, -0.8f}, 0.05f));
}

}  // namespace
}  // namespace quellor
