/*
 * Checks the parts that watch a player's progress: goals that measure positions, triggers and
 * listeners that report changes in a goal, and components that rewire the chain of cut scenes. The
 * goal cases spawn one object, change a position or a value, let frames pass and then read the
 * result or the recorded events. Only the last case plays a whole level and touches it.
 */
#include "posing/dragging_test.h"
#include "posing/progress/progress_listener.h"
#include "posing/progress/progress_triggers.h"
#include "posing/progress/simple_progress_providers.h"
#include "posing/touch/touch_triggers.h"

namespace quellor {
namespace {

using GoalTest = DraggingTest;
using testing::ElementsAre;

// Listeners are written against these events by their own names.
static_assert(std::is_same_v<decltype(ProgressTrigger::listeners), ProgressEvent>);
static_assert(std::is_same_v<decltype(ProgressListener::listeners), ProgressListenerEvent>);
static_assert(std::is_same_v<decltype(TriggerEventOnTouchHorizontalAxisMoved::listeners), TouchAxisMovedEvent>);

TEST_F(GoalTest, GeometricGoalsReadWhatRemains) {
    // What remains is the share of the way from the start to the line: from -2, a thing at -1 has
    // 0.5 left. It is 0 beyond the line and at most 1 behind the start. Starting on the line
    // leaves no way to divide by, so the goal reads 0 there and 1 before it.
    const std::string line = "CrossLineProgressProvider: {targetPoint: ., movedObject: Thing, mustBeGreaterThan: true}";
    // The value is 0 within the leniency of 1. From a start at 5 it is already 1 at a distance of
    // 4, so 2.5 gives (2.5 - 1) / (4 - 1) = 0.5. A start inside the leniency counts as met until
    // the thing leaves.
    const std::string near = "VicinityProgressProvider: {target: ., movedObject: Thing, leniencyDistance: 1}";
    const struct {
        std::string goal;
        float start;
        // The order matters, because a goal may add up movement: going to 1 and back to 0 covers 2
        // of 4 units and leaves 0.5. On the path the nearer end counts, so 9 is 1 of 2 units away
        // and 0.5 is 0.5 of 2, or 0.25.
        std::vector<std::pair<float, float>> readings;  ///< The thing's x, and what then remains.
    } cases[] = {
        {line, -2, {{-1, 0.5f}, {0, 0}, {3, 0}, {-9, 1}}},
        {line, 0, {{0, 0}, {-1, 1}}},
        {near, 5, {{4, 1}, {2.5f, 0.5f}, {1, 0}}},
        {near, 1.5f, {{1.5f, 1}, {0, 0}}},
        {near, 0.5f, {{0.5f, 0}, {3, 1}}},
        {"AccumulatedMovementProgressProvider: {movedTransform: Thing, requiredDistance: 4}",
         0,
         {{1, 0.75f}, {0, 0.5f}}},
        {"PathSource: {bezier: {anchors: [[0, 0, 0], [10, 0, 0]]}}, "
         "PathProgressProvider: {pathSource: ., movedObject: Thing, progressionPathDistance: 2}",
         5,
         {{5, 1}, {9, 0.5f}, {0.5f, 0.25f}}},
    };
    for (const auto& [yaml, start, readings] : cases) {
        const auto goal = spawn<ProgressProvider>(
            formatText("components: [{}]\nchildren: {{Thing: {{position: [{}, 0, 0]}}}}", yaml, start));
        // The goals measure from where the thing starts, so they need these frames before it is
        // moved.
        step(8);
        for (const auto& [x, remaining] : readings) {
            at<Transform>("Thing")->setPosition({x, 0, 0});
            // This extra read and the frame after it must not count a movement twice.
            goal->getProgress();
            step();
            EXPECT_NEAR(goal->getProgress(), remaining, 1e-3f) << yaml << " from " << start << " at " << x;
        }
    }
}

TEST_F(GoalTest, TriggersAndListenersReportOnlyChanges) {
    const auto goal = spawn<CustomValueProgressProvider>(R"(
components:
  - CustomValueProgressProvider: {progress: 1}
  - ProgressListener: {progressProvder: ., offset: 8, multiplier: -8, updateType: EndOfFrame}
  - AndProgressTrigger
children:
  Early: {components: [ProgressProviderTrigger: {progressProvider: .., progress: 0.25}]}
  Late: {components: [ProgressProviderTrigger: {progressProvider: .., progress: 0.5, progressRange: 0.5}]}
)");
    std::vector<bool> both;
    std::vector<float> values;
    // The combined trigger hears five values but may report only twice, when both windows first
    // hold and when one of them ends.
    goal->get<AndProgressTrigger>()->listeners.add(goal, [&](bool on) { both.push_back(on); });
    // The listener turns each value into 8 - 8 * remaining, so 1 gives 0 and 0.75 gives 2.
    goal->get<ProgressListener>()->listeners.add(goal, [&](float value) { values.push_back(value); });
    for (const float remaining : {1.f, 0.75f, 0.5f, 0.25f, 0.f}) {
        goal->progress = remaining;
        // The listener reports at the end of a frame, so each value stays for two frames before
        // the next replaces it.
        step(2);
    }
    EXPECT_THAT(both, ElementsAre(true, false)) << "a window's upper edge is open";
    EXPECT_THAT(values, ElementsAre(0, 2, 4, 6, 8));
}

TEST_F(GoalTest, SpeedIsNoticedAtOnceAndForgottenAfterAWhile) {
    const auto goal = spawn<CustomValueProgressProvider>(R"(
components:
  - CustomValueProgressProvider: {progress: 0.9}
  - ProgressSpeedTrigger: {progressProvider: ., maxProgressPerTenthOfSecond: 0.1}
  - TriggerEventOnSuddentProgressChange: {progressProvider: ., progressAmountPerSecondToTrigger: 0.2, cooldownDelay: 2}
)");
    int jolts = 0;
    goal->get<TriggerEventOnSuddentProgressChange>()->listeners.add(goal, [&] { ++jolts; });
    const auto speed = goal->get<ProgressTrigger>();
    // This wait is longer than the cooldown of 2 seconds and shows that a steady value does not
    // count as speed.
    advance(2.1f);
    EXPECT_FALSE(speed->isInRange());
    // Two drops of 0.3 follow each other within 0.15 seconds. The second falls into the cooldown
    // of the first, so only one jolt is counted.
    for (int i = 0; i < 2; ++i) {
        goal->addProgress(-0.3f);
        advance(0.15f);
    }
    advance(0.4f);
    EXPECT_TRUE(speed->isInRange());
    // The speed is still remembered 0.55 seconds after the last drop and must be forgotten after
    // 1.15.
    advance(0.6f);
    EXPECT_FALSE(speed->isInRange());
    EXPECT_EQ(jolts, 1);
}

TEST_F(GoalTest, ATouchRewiresTheChainWhichThenAdvancesByItself) {
    playLevel(R"(
  First:
    components:
      - CutScene: {next: ../Skipped}
      - TriggerEventOnTouch: {notifyOfTouchUp: true, listeners: {target: ../Jump, active: true}}
  Jump: {active: false, components: [SetNextCutScene: {previous: ../First, next: ../Pause, advanceImmediately: true}]}
  Skipped: {active: false, components: [CutScene]}
  Pause: {active: false, components: [CutScene: {next: ../Last}, AdvanceCutScene: {delay: 1}]}
  Last: {active: false, components: [CutScene]}
)");
    grab({});
    EXPECT_TRUE(at("First")->activeSelf());
    // Only the lift activates Jump, which replaces Skipped with Pause as the next scene of First
    // and advances at once.
    lift();
    advance(0.9f);
    EXPECT_TRUE(at("Pause")->activeSelf());
    // Pause waits one second, so 0.9 is too early and 1.1 is enough.
    advance(0.2f);
    EXPECT_TRUE(at("Last")->activeSelf());
    EXPECT_FALSE(at("Skipped")->activeSelf());
}

}  // namespace
}  // namespace quellor
