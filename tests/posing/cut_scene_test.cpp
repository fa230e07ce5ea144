/*
 * Checks how goals are combined into one number and how a step of a level uses that number to move
 * on. The number is what remains: 1 means nothing is done and 0 means the goal is met. The first
 * cases read goals directly, while PosingStep plays a two-step level, sets the value by hand and
 * asks whether Next has become the current cut scene.
 */
#include "posing/dragging_test.h"
#include "posing/ik/ik_cut_scene.h"
#include "posing/progress/composite_progress_providers.h"
#include "posing/progress/simple_progress_providers.h"

namespace quellor {
namespace {

TEST_F(SceneTest, GoalsCombineAndNeverDivideByZero) {
    const std::string children = R"(
children:
  A: {components: [CustomValueProgressProvider: {progress: 0.1}]}
  B: {components: [CustomValueProgressProvider: {progress: 0.5}]}
  Ignored: {components: [CustomValueProgressProvider: {ignoredByParentCompositeProgressProvider: true}]}
  Off: {active: false, components: [CustomValueProgressProvider]}
)";
    // A and B average to (0.1 + 0.5) / 2 = 0.3, without the ignored and the inactive child. Or
    // takes the smaller value less its leniency, 0.1 - 0.25 = -0.15, and does not clamp it. With
    // nothing left to count the result is 1, while a timer without a duration is met at once.
    const std::pair<const char*, float> cases[] = {
        {"AndProgressProvider", 0.3f},
        {"AndProgressProvider: {providers: [B]}", 0.5f},
        {"AndProgressProvider: {providers: [Ignored]}", 1},
        {"AndProgressProvider, OrProgressProvider", 0.3f},
        {"AndProgressProvider, CompositeProgressProviderChildrenSetter: {progressProviders: [A]}", 0.1f},
        {"OrProgressProvider: {leniency: 0.25}", -0.15f},
        {"AutocompletedGuidePointsProgressProvider", 1},
        {"TimedProgressProvider: {requiredDuration: 5}", 0.6f},
        {"TimedProgressProvider", 0},
        {"ActiveGameObjectConditionProgressProvider: {obj: A, additionalGameObjects: [Off]}", 1},
        {"ActiveGameObjectConditionProgressProvider: {obj: Off, reverse: true}", 0},
        {"ActiveGameObjectConditionProgressProvider: {reverse: true}", 1},
    };
    for (const auto& [components, expected] : cases) {
        // The children are appended after formatting, so their braces are not doubled.
        const auto goal = spawn<ProgressProvider>(formatText("components: [{}]", components) + children);
        // The timer case depends on these two seconds: 1 - 2 / 5 = 0.6.
        advance(2);
        EXPECT_NEAR(goal->getProgress(), expected, 0.01f) << components;
    }
}

TEST_F(SceneTest, AGoalThatIsFoundAndAlsoJoinsCountsOnce) {
    const auto goal = spawn<AndProgressProvider>(R"(
components: [AndProgressProvider]
children:
  Solved: {components: [CustomValueProgressProvider]}
  Pose: {components: [IKProgressProvider: {autoAssignToParentCompositeProvider: true}]}
)");
    // A met goal at 0 and an unmet pose at 1 average to 0.5. Counting the pose twice would give
    // 0.67.
    EXPECT_FLOAT_EQ(goal->getProgress(), 0.5f);
}

TEST_F(SceneTest, AChildrenSetterSharesItsListWithItsCompositeAndACopyHasItsOwn) {
    const auto goal = spawn<AndProgressProvider>(R"(
components: [AndProgressProvider, CompositeProgressProviderChildrenSetter: {progressProviders: [A]}]
children:
  A: {components: [CustomValueProgressProvider: {progress: 0.1}]}
  B: {components: [CustomValueProgressProvider: {progress: 0.5}]}
)");
    const auto setter = goal->get<CompositeProgressProviderChildrenSetter>();
    // B is added through the composite only. Switching the setter off and on applies its list
    // again, so B survives, and the mean stays 0.3, only if both use the same list.
    goal->addProvider(at<ProgressProvider>("B"));
    setter->setEnabled(false);
    setter->setEnabled(true);
    EXPECT_FLOAT_EQ(goal->getProgress(), 0.3f);

    const Ref<AndProgressProvider> copy = instantiate(goal);
    // The copy now averages (0.9 + 0.5) / 2 = 0.7, and 0.9 without B. The original must stay at
    // 0.3 through both changes.
    copy->transform().findChild("A")->get<CustomValueProgressProvider>()->progress = 0.9f;
    EXPECT_FLOAT_EQ(copy->getProgress(), 0.7f);
    copy->providers->pop_back();
    EXPECT_FLOAT_EQ(copy->getProgress(), 0.9f);
    EXPECT_FLOAT_EQ(goal->getProgress(), 0.3f);
}

class PosingStep : public DraggingTest {
protected:
    // The step starts with everything remaining, so it cannot finish before a case calls
    // setProgress. Literal braces are doubled for formatText, and type and fields fill the two
    // single pairs in that order.
    void play(const std::string& type, const std::string& fields = "") {
        playLevel(formatText(R"(
  Step:
    components:
      - CustomValueProgressProvider: {{progress: 1}}
      - EnabledComponentConditionProgressProvider
      - {}: {{next: ../Next, progressProvider: ., {}}}
  Next: {{active: false, components: [CutScene]}}
)",
                             type, fields));
    }

    void setProgress(float value) { at<CustomValueProgressProvider>("Step")->progress = value; }
    bool hasAdvanced() const { return level->currentCutScene == at<CutScene>("Next"); }
};

TEST_F(PosingStep, AdvancesOnlyWhenTheGoalIsStillMetAfterItsDelay) {
    play("GuideCutScene");
    // Exactly 0.2 is not enough, however long it lasts.
    setProgress(0.2f);
    advance(2);
    setProgress(0.1f);
    advance(0.6f);
    // Leaving the goal must restart the delay. If the earlier 0.6 seconds still counted, they
    // would make 1.55 with the next 0.95, more than the 1.45 that suffices at the end.
    setProgress(0.5f);
    advance(2);
    setProgress(0.1999f);
    advance(0.95f);
    EXPECT_FALSE(hasAdvanced());
    advance(0.5f);
    EXPECT_TRUE(hasAdvanced());
    EXPECT_FALSE(at("Step")->activeSelf());
}

TEST_F(PosingStep, LiftingTheFingerSkipsTheDelay) {
    play("GuideCutScene");
    grab({});
    setProgress(0);
    lift();
    // Two frames are far shorter than the delay, so only the lifted finger can have caused the
    // advance.
    step(2);
    EXPECT_TRUE(hasAdvanced());
}

TEST_F(PosingStep, WaitsForItsConditionAndItsPermission) {
    play("GuideCutScene", "additionalCompletionCondition: .");
    setProgress(0);
    advance(3);
    at<EnabledComponentConditionProgressProvider>("Step")->setForceEnabled(true);
    // Permission is withdrawn before another frame runs, so the step never sees the goal, the
    // condition and the permission together until it is given back.
    at<GuideCutScene>("Step")->allowAdvanceByProgressProvider = false;
    advance(3);
    EXPECT_FALSE(hasAdvanced());
    at<GuideCutScene>("Step")->allowAdvanceByProgressProvider = true;
    advance(1.5f);
    EXPECT_TRUE(hasAdvanced());
}

TEST_F(PosingStep, APoseThatWasRefusedStillFinishesTheStepLater) {
    play("IKCutScene", "disableAdvancement: true");
    setProgress(0);
    advance(3);
    EXPECT_FALSE(hasAdvanced());
    // The value does not change here, so the step has to notice the goal again without a fresh
    // change in progress.
    at<IKCutScene>("Step")->setDisableAdvancement(false);
    advance(1.5f);
    EXPECT_TRUE(hasAdvanced());
}

TEST_F(PosingStep, TheLastStepStaysWhenAdvanced) {
    playLevel("  Last: {components: [CutScene]}");
    // The error is announced before the call that raises it.
    expectError("has no next cut scene");
    level->currentCutScene->advanceCutScene();
    EXPECT_TRUE(at("Last")->activeSelf());
}

}  // namespace
}  // namespace quellor
