/*
 * Checks the small components that scenes are built from: flags that switch objects, the speed
 * boost, stepped descriptions, the loading bar and the modal. Each test spawns its component from
 * inline YAML, lets simulated time pass and reads the result, with a relaunch where it matters
 * what outlives the game.
 */
#include "engine/storage/settings.h"
#include "game/helpers/scene_description.h"
#include "game/helpers/scene_flags.h"
#include "game/helpers/time_scale.h"
#include "screens/small/ui_loading_bar.h"
#include "support/game_test.h"
#include "support/probe.h"

namespace quellor {
namespace {

using SceneHelpers = GameTest;

TEST_F(SceneHelpers, AFirstTimeFlagShowsItsDefaultOnceEvenAcrossLaunches) {
    for (const bool isFirstTime : {true, false}) {
        relaunch();
        spawn(R"(
components: [PersistedFlagGameObjectSelector: {persistedKey: seen, flipWhenEnabled: true, onTrue: Old, onFalse: New}]
children: {Old: {active: false}, New: {active: false}})");
        EXPECT_EQ(at("New")->activeSelf(), isFirstTime);
        EXPECT_EQ(at("Old")->activeSelf(), !isFirstTime);
    }
}

TEST_F(SceneHelpers, ATransientFlagIsSharedUntilTheGameCloses) {
    const auto yaml =
        "components: [Probe, TransientFlagTrigger: {transientKey: k, onTrue: {call: setNumber, with: 1}}]";
    spawn<TransientFlagTrigger>(yaml)->setValue(true);
    // The second object never had its value set. It finds the one stored under k and calls its own
    // Probe with 1.
    EXPECT_EQ(spawn<Probe>(yaml)->number, 1);
    relaunch();
    EXPECT_EQ(spawn<Probe>(yaml)->number, 0);
}

TEST_F(SceneHelpers, ASpeedBoostIsCappedAndWearsOff) {
    const auto controller = spawn<TimeScaleController>("components: [TimeScaleController]");
    controller->addTimeScale(5);
    step();
    EXPECT_NEAR(Time::scale(), 2, 0.02f);
    // With no cooldown the boost ends in the next frame, even one that takes no time.
    controller->cooldownDuration = 0;
    run->frame(0);
    EXPECT_EQ(Time::scale(), 1);
}

TEST_F(SceneHelpers, ADescriptionStartsAgainOnlyWithASecondLine) {
    const auto one = spawn<Text>("components: [Text, SceneDescription: {Lines: [a], myText: .}]");
    const auto three =
        spawn<Text>("components: [Text, SceneDescription: {Lines: [a, b, c], myText: ., MaxCounter: 5}]");
    step(20);
    EXPECT_EQ(three->text, "c");
    pressKey(Key::Return);
    // From its last line the longer text starts again at the second, b, while the text with a
    // single line stays at a.
    EXPECT_EQ(one->text + three->text, "ab");
}

TEST_F(SceneHelpers, TheLoadingBarFillsItsRangeAndMayGoBeforeItsLoader) {
    const auto bar = spawn<UILoadingBar>(
        "{base: screens/loading, components: [UILoadingBar: {minProgress: 0.2, maxProgress: 0.6, loadingDuration: "
        "2}]}");
    advance(1);
    // Half of the two seconds fills half of the range: 0.2 + 0.5 * (0.6 - 0.2) = 0.4.
    EXPECT_NEAR(bar->progressBar->size().x / bar->progressBarWidth, 0.4f, 0.01f);

    spawn("{components: [LoadResource: {loadingBar: Bar}], children: {Bar: {template: screens/loading}}}");
    advance(2);
    EXPECT_FALSE(findComponent<UILoadingBar>());
}

TEST_F(SceneHelpers, AModalIgnoresATapInItsFirstMoments) {
    spawn("components: [FeatureFlags]");
    const auto modal = spawn<UIManager>("{base: ui/canvas, components: [UIManager]}");
    advance(0.5f);
    EXPECT_FALSE(modal->tryDismissModal());
    advance(0.3f);
    EXPECT_TRUE(modal->tryDismissModal());
    // The modal is already closing, so a second tap is refused although the object lives on for a
    // moment.
    EXPECT_FALSE(modal->tryDismissModal());
    advance(0.5f);
    EXPECT_FALSE(modal);
}

}  // namespace
}  // namespace quellor
