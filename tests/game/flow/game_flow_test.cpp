/*
 * Drives the game through its level flow: winning, failing, restarting, replaying, skipping and
 * running past the end of the level list. Most tests boot on a few tiny levels, act through the
 * game manager or the level itself, wait for the load, and then check the loaded level, the
 * settings and the calls that the simulated device recorded. Whatever the boot has to see, such as
 * a saved LevelIndex, must be set before it. A relaunch closes the running game but keeps its
 * settings, so a second boot shows what was really saved.
 */
#include "device/simulation.h"
#include "engine/storage/settings.h"
#include "engine/ui/text.h"
#include "game/catalogue/level_definition_list.h"
#include "game/flow/progress_manager.h"
#include "game/util/transform_utils.h"
#include "playthrough/player.h"
#include "posing/progress/simple_progress_providers.h"
#include "screens/framework/ui_circle_transition.h"
#include "screens/level/ui_complete.h"
#include "screens/level/ui_gameplay.h"
#include "screens/meta/advertising/special_level_ad_ui.h"
#include "screens/meta/packs/challenges_level_pack_manager.h"
#include "screens/meta/packs/level_pack_managers.h"
#include "screens/meta/packs/love_story_level_pack_manager.h"
#include "screens/meta/vip/reward_manager.h"
#include "screens/small/ui_start.h"
#include "screens/store/ui_store.h"
#include "support/game_test.h"

namespace quellor {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

class GameFlow : public GameTest {
protected:
    void bootThreeLevels() { bootWith({"flow/a", "flow/b", "flow/c"}); }
    // Answers an empty string while no level is up, so a test fails on the comparison instead of
    // on a null level.
    static std::string loaded() { return game().level ? levelName(*game().level) : ""; }

    // Waits until the next level is up, so a caller may read loaded() straight afterwards.
    void advanceLevel() {
        game().handleAdvanceLevel(true, true, false, false);
        awaitLevel();
    }
};

TEST_F(GameFlow, AFreshInstallReachesLevelOneBehindItsTransition) {
    loadSceneNow("boot");
    advance(0.4f);
    saveShot("loading");
    EXPECT_THAT(device::calls("publisher.initialize"), IsEmpty());
    // Stops as soon as a level exists, which is the moment when the transition must still hide it;
    // hence the check for a nearly opaque image.
    ASSERT_TRUE(playUntil([] { return GameManager::Instance && game().level; }));
    EXPECT_GT(findComponent<UITransition>()->image->color.a, 0.9f);
    EXPECT_EQ(device::calls("publisher.initialize").size(), 1u);

    awaitLevel();
    EXPECT_TRUE(game().ui.as<UIGameplay>());
    EXPECT_EQ(game().level->levelIndex, 1);
    EXPECT_THAT(device::calls("publisher.level"), ElementsAre("publisher.levelStarted 1"));
    // The default of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(settings().getInt("prAppFirstLaunch", -1), 0);
}

TEST_F(GameFlow, AWinIsReportedSavedAndResumedFrom) {
    bootThreeLevels();
    game().level->finishLevelWithSuccess();
    game().handleLevelComplete();
    // A level ends only once: after the success it refuses a failure, and the completion screen
    // stays up.
    EXPECT_FALSE(game().level->finishLevelWithFailure());
    EXPECT_TRUE(game().ui.as<UIComplete>());
    // ElementsAre asks for exactly one report, so these frames also give a wrongly repeated one
    // time to show up.
    step(3);
    EXPECT_THAT(device::calls("publisher.levelCompleted"), ElementsAre("publisher.levelCompleted 1"));
    EXPECT_THAT(device::calls("social."), Contains("social.appEvent LevelComplete Index=1"));

    relaunch();
    bootThreeLevels();
    // The index counts from 1, so the saved 2 stands for the second entry, b.
    EXPECT_EQ(game().levelIndex, 2);
    EXPECT_EQ(loaded(), "b");
}

TEST_F(GameFlow, ALevelThatEndsInTheFrameItIsLeftDoesNotReplaceTheStore) {
    bootThreeLevels();
    // Keeps hold of the level being left, so that it can still be ended after the store has
    // opened. No frame passes between the three calls below, and neither ending may replace the
    // store or be reported.
    const Ref<Level> left = game().level;
    game().showStoreUi();
    game().handleLevelComplete();
    left->finishLevelWithFailure();
    step(3);
    EXPECT_TRUE(game().ui.as<UIStore>());
    EXPECT_THAT(device::calls("publisher.levelCompleted"), IsEmpty());
}

TEST_F(GameFlow, FailuresCountAcrossRestartsUntilAnotherLevelLoads) {
    device::configure("ads: {interstitial: NoFill}");
    bootThreeLevels();
    for (int failure = 1; failure <= 3; ++failure) {
        const Ref<Level> failed = game().level;
        failed->finishLevelWithFailure();
        // An instance is named after its prefab with "(Clone)" added, so this proves which prefab
        // the screen came from.
        EXPECT_EQ(game().ui->name(), game().gameOverUiPrefab->name() + "(Clone)");
        game().handleRestartGame(true, false);
        awaitLevel();
        // A Ref turns false once its object is destroyed. The failed level must be gone and a new
        // copy of the same entry be up.
        EXPECT_TRUE(!failed && loaded() == "a");
    }
    game().handleLevelSkipped();
    // Three failures in a row give a single warning about them, and the skip adds its own;
    // ElementsAre would reject a warning for each failure.
    EXPECT_THAT(device::calls("analytics.errorEvent Warning"),
                ElementsAre("analytics.errorEvent Warning Excessive Failures 1",
                            "analytics.errorEvent Warning Level Skipped 1"));
    EXPECT_EQ(device::calls("analytics.errorEvent Info Level Restart 1").size(), 3u);
    EXPECT_THAT(device::calls("social."), Contains("social.appEvent LevelFailed_Level failed Index=1"));
    advanceLevel();
    // The restarts loaded the same entry and kept the count going; only this move to another level
    // clears it.
    EXPECT_EQ(game().numberOfLevelFailsInARow, 0);
}

TEST_F(GameFlow, OddPassesPastTheEndAreReshuffled) {
    bootThreeLevels();
    writeContent("shuffled.yaml", listOf({"flow/c", "flow/a", "flow/b"}));
    // Set after the boot but before the main list runs out, since the list is needed only for the
    // levels past the end.
    game().levelsCompatibilityV4Seed2 = load<LevelDefinitionList>("shuffled");
    std::string played = loaded();
    for (int i = 0; i < 7; ++i) {
        advanceLevel();
        played += loaded();
    }
    // One letter for each index from 1 to 8. The first three follow the main list; simply starting
    // over would give "abcabcab", so the letters from the fourth on show the other order.
    EXPECT_EQ(played, "abccacab");
}

TEST_F(GameFlow, ALevelCarriesTheIndexOfItsOwnEntryWhenEntriesShareATemplate) {
    bootWith({"flow/b", "flow/a", "flow/c", "flow/a"});
    // Both entries use flow/a and differ only in their index, so a level that took its index from
    // the template would get one of them wrong.
    const Ref<LevelDefinition> early = game().getLevelDefinitionForIndex(2),
                               late = game().getLevelDefinitionForIndex(4);
    std::map<int, int> templateCalls, instanceCalls;  // By the index of the entry called for.
    const auto counting = [](std::map<int, int>& calls, int index) {
        // The map is captured by reference and must outlive the callback, which it does as a local
        // of the test. The index is copied, because the parameter is gone once this lambda
        // returns.
        return Callback<Ref<Level>>::unowned([&calls, index](const Ref<Level>&) { ++calls[index]; });
    };
    for (const Ref<LevelDefinition>& entry : {early, late}) {
        entry->levelCustomizationFunc = counting(templateCalls, entry->levelIndex);
        entry->levelInstanceCustomizationFunc = counting(instanceCalls, entry->levelIndex);
    }

    std::vector<int> indexes;
    // Goes back to the early entry at the end, to show that the late one left nothing behind in
    // the template they share.
    for (const Ref<LevelDefinition>& entry : {early, late, early}) {
        game().transitionToNextLevel(true, false, entry);
        awaitLevel();
        indexes.push_back(game().level->levelIndex);
    }
    EXPECT_THAT(indexes, ElementsAre(2, 4, 2));
    // Entry 2 is played twice, but its template is customized once, while its instance is
    // customized at each load: 1 against 2. Entry 4 is played once and has 1 for both.
    EXPECT_THAT(templateCalls, ElementsAre(Pair(2, 1), Pair(4, 1)));
    EXPECT_THAT(instanceCalls, ElementsAre(Pair(2, 2), Pair(4, 1)));
}

TEST_F(GameFlow, EndlessPassesKeepNoMoreThanTheLastTwoLists) {
    bootThreeLevels();
    writeContent("shuffled.yaml", listOf({"flow/c", "flow/a", "flow/b"}));
    game().levelsCompatibilityV4Seed2 = load<LevelDefinitionList>("shuffled");
    Ref<LevelDefinition> offered;
    for (int i = 0; i < 12; ++i) {
        // The index starts at 1 and grows by one with each advance, so this happens when i is 10.
        // Two more advances follow, up to index 13, before the entry is replayed.
        if (game().levelIndex == 11) offered = game().getLevelDefinitionForIndex(2);
        advanceLevel();
    }
    // Twelve advances over three levels run through several passes, yet the lists of the earlier
    // ones must not pile up.
    EXPECT_EQ(findAll<LevelDefinitionList>(game(), 1).count(), 2);

    // An entry that a screen took from the list before the last one still plays.
    game().replayLevel(offered);
    awaitLevel();
    // On a fresh boot index 2 is b; this entry comes from a later list, which has a at that index.
    EXPECT_EQ(loaded(), "a");
    EXPECT_TRUE(game().level->get<ReplayedLevel>());
}

TEST_F(GameFlow, AMissingTemplateFallsBackToTheMainLineAndThenToLevelOne) {
    // Puts the main line on c, so that falling back to it can be told from falling back to level
    // one.
    settings().setInt("LevelIndex", 3);
    bootWith({"flow/a", "flow/missing", "flow/c"});
    game().replayLevel(game().getLevelDefinitionForIndex(2));
    awaitLevel();
    EXPECT_EQ(loaded(), "c");
    // The level that came up belongs to the main line, so it must not carry the mark of a replay.
    EXPECT_FALSE(game().level->get<ReplayedLevel>());

    // Going back from 3 leads to index 2, whose template is missing. Now the main line itself has
    // failed, so the game returns to level one and saves that index as well.
    game().loadPrevLevel();
    step(2);
    EXPECT_EQ(loaded(), "a");
    EXPECT_EQ(settings().getInt("LevelIndex"), 1);
    // One event for each of the two fallbacks, in the order in which they happened.
    EXPECT_THAT(device::calls("analytics.errorEvent Critical"),
                ElementsAre("analytics.errorEvent Critical Game reset special level bug!",
                            "analytics.errorEvent Critical Game reset due to bug!"));
}

TEST_F(GameFlow, ARestartKeepsAReplayAReplayAndSurvivesAnUnload) {
    settings().setInt("LevelIndex", 3);
    bootThreeLevels();
    game().replayLevel(game().getLevelDefinitionForIndex(1));
    awaitLevel();
    game().handleRestartGame(false, false);
    awaitLevel();
    EXPECT_TRUE(loaded() == "a" && game().level->get<ReplayedLevel>());

    // The unload comes before the restart is done and takes away the level that was to be
    // restarted. The game then goes on with the main line, c at index 3, rather than with the
    // replay of a.
    game().handleRestartGame(false, false);
    game().unloadLevel();
    awaitLevel();
    EXPECT_TRUE(loaded() == "c" && !game().level->get<ReplayedLevel>());
}

TEST_F(GameFlow, AHardLevelThatThePlayerQuitOnIsSkippedAtTheNextLaunch) {
    writeContent("hard.yaml", R"(
components: [LevelDefinitionList]
children:
  A: {components: [LevelDefinition: flow/a, FixDropOff_RemoveLevel: {index: 7}]}
  B: {components: [LevelDefinition: flow/b]})");
    // The first launch plays a, and the next relaunch leaves it unfinished, so the second launch
    // must pass over it to b. Flags and lists belong to the scene and are set again each time,
    // between loading the scene and booting the game.
    for (const char* expected : {"a", "b"}) {
        relaunch();
        bootToGameScene();
        flags().autoSkipHardLevelOnLaunch = true;
        game().levelsForVaryingProgression = game().levelsWithWeddingPhotoShoot = load<LevelDefinitionList>("hard");
        boot();
        advance(5);
        EXPECT_EQ(loaded(), expected);
    }
}

TEST_F(GameFlow, ALevelPlacedInTheSceneIsPlayedAsItIs) {
    bootToGameScene();
    spawn("name: Placed\ncomponents: [BlendShapeLevel, InputManager]");
    // A count other than zero shows that finding the placed level is not treated as loading
    // another one, which would reset it.
    game().numberOfLevelFailsInARow = 2;
    bootThreeLevels();
    EXPECT_EQ(loaded(), "Placed");
    EXPECT_EQ(game().level->levelIndex, 0);
    EXPECT_EQ(game().numberOfLevelFailsInARow, 2);
}

TEST_F(GameFlow, AnOldInstallIsBroughtBackToTheLastOldLevelOnceAndShownTheStory) {
    settings().setInt("prAppCompatibilityVersion", 1);
    settings().setInt("LevelIndex", 150);
    bootThreeLevels();
    // The saved 150 is taken back to 103, because the stored compatibility version is still 1.
    EXPECT_EQ(game().levelIndex, 103);
    advance(0.6f);
    const auto advert = game().ui.as<SpecialLevelAdUI>();
    ASSERT_TRUE(advert);
    EXPECT_EQ(advert->specialLevelAd, SpecialLevelAdUI::SpecialLevelAd::LoveStory);

    relaunch();
    bootThreeLevels();
    // Waits as long as in the first launch, so that the advert had the same time to appear and its
    // absence means something.
    advance(0.6f);
    EXPECT_TRUE(game().ui.as<UIGameplay>());
    EXPECT_EQ(timesLogged("Upgraded to compatibility 3 from 1"), 1);
}

TEST_F(GameFlow, WinningTheFirstLevelOfTheSecondPassMarksEveryPackAsNew) {
    settings().setInt("LevelIndex", 3);
    bootThreeLevels();
    // Writes each mark as one character in a fixed order: the four packs as p, the challenges as c
    // and the rewards as v, with a dash for one that is off. A failed comparison then names the
    // mark that differs.
    const auto marks = [] {
        const std::initializer_list<const SpecialLevelPackManager*> packs = {
            LoveStoryLevelPackManager::Instance.pointer(), LovePosesLevelPackManager::Instance.pointer(),
            PoleDancingLevelPackManager::Instance.pointer(), CoupleDancingLevelPackManager::Instance.pointer()};
        std::string on;
        for (const SpecialLevelPackManager* pack : packs) on += pack->exclamationMark ? "p" : "-";
        on += ChallengesLevelPackManager::Instance->exclamationMark ? "c" : "-";
        return on + (RewardManager::Instance->exclamationMark ? "v" : "-");
    };
    // Moves from 3 to 4, the first level of the second pass, and must mark nothing yet. Only the
    // next increment, from 4 to 5, counts as winning that level.
    game().incrementLevelIndex();
    EXPECT_EQ(marks(), "------");
    game().incrementLevelIndex();
    EXPECT_EQ(marks(), "ppppcv");
}

TEST_F(GameFlow, APackLevelLeavesTheMainLineToItsPack) {
    bootThreeLevels();
    int intercepted = 0;
    // Turns the main line's level into a pack level by hand. Its completion must then go to the
    // callback, leaving the index at 1 and starting no transition.
    game().level->isSpecialLevel = true;
    game().level->willInterceptCompletion = Callback<>::unowned([&] { ++intercepted; });
    game().handleAdvanceLevel(true, true, true, false);
    EXPECT_EQ(intercepted, 1);
    EXPECT_EQ(game().levelIndex, 1);
    EXPECT_EQ(timesLogged("Level index is not incremented (special level)"), 1);
    EXPECT_FALSE(findComponent<UITransition>());
}

TEST_F(GameFlow, TheProgressBarFillsAsThePoseIsSolvedBetweenThisLevelAndTheNext) {
    writeContent("solvable.yaml", "components: [BlendShapeLevel, InputManager, CustomValueProgressProvider]");
    settings().setInt("LevelIndex", 7);
    bootWith({"solvable"});
    const auto bar = findComponent<ProgressManager>();
    const auto provider = game().level->get<CustomValueProgressProvider>();
    EXPECT_EQ(find<Text>(bar, "FromLevel")->text + " " + find<Text>(bar, "ToLevel")->text, "7 8");
    for (const float remaining : {1.3f, 0.25f, -0.2f}) {
        provider->progress = remaining;
        step();
        // The provider gives what remains, and the fill's right edge is pulled in by that share of
        // the width. So 0.25 leaves a quarter empty, 1.3 is clamped to 1 for an empty bar, and
        // -0.2 to 0 for a full one.
        EXPECT_NEAR(-bar->progressBarFill->offsetMax().x, clamp01(remaining) * bar->progressBarWidth, 1e-3f);
    }
    // For a special level the labels come from the level's own index, 2, and not from the saved 7.
    // Calling the handler again makes the bar read it.
    game().level->isSpecialLevel = true;
    game().level->levelIndex = 2;
    bar->handleLevelStarted();
    EXPECT_EQ(find<Text>(bar, "FromLevel")->text + " " + find<Text>(bar, "ToLevel")->text, "2 3");
    bar->setProgressProvider(nullptr);
    EXPECT_FALSE(bar->progressBarContainer->object().activeSelf());
}

TEST_F(GameFlow, TheStartScreenReplacesOneOpenedDuringTheLoad) {
    bootThreeLevels();
    game().showStartUIWhenLevelLoads = true;
    game().transitionToNextLevel(false, false);
    // Opened while the transition is still loading; the start screen must destroy it, which turns
    // this Ref false.
    const Ref<UIStore> interloper = game().showStoreUi();
    advance(1);
    saveShot("start");
    EXPECT_FALSE(interloper);
    ASSERT_TRUE(game().ui.as<UIStart>());
    tapOn(Player::reachableButton("Continue"));
    EXPECT_TRUE(game().ui.as<UIGameplay>());
}

TEST_F(GameFlow, AFailingSinkStopsNeitherTheOthersNorTheGame) {
    expectError("social.");
    device::configure("failing: [social.appEvent]");
    bootThreeLevels();
    // Level 1 started with the sinks in their own order; level 2 starts with these two swapped, so
    // the result does not hang on which one fails first.
    game().analyticsHelpers = {game().analyticsHelpers[1], game().analyticsHelpers[0]};
    advanceLevel();
    EXPECT_THAT(device::calls("publisher.levelStarted"), Contains("publisher.levelStarted 2"));
}

TEST_F(GameFlow, BothTransitionsUncoverEvenWhenTheirActionFails) {
    expectError("reload failed");
    boot();
    for (const std::string name : {"transition", "circle_transition"}) {
        const auto transition = instantiate(require<UITransition>("screens/" + name));
        // The circle variant needs a point to follow, so it is given one of its own at height 4.
        if (const auto iris = transition.as<UICircleTransition>()) {
            const auto provider = iris->object().add<SpecificTransformProvider>();
            provider->target = createObject("Point")->transform();
            provider->target->setPosition({0, 4, 0});
            iris->transitionInFollowedTransformProvider = provider;
        }
        // Fails two seconds into the action. After 0.33 + 2 seconds the transition must still be
        // there to uncover the screen, and one second later it must have removed itself.
        transition->transition([]() -> Routine {
            co_await seconds(2);
            throw Error("reload failed");
        });
        advance(0.33f);
        saveShot(name);
        advance(2);
        EXPECT_TRUE(transition);
        advance(1);
        EXPECT_FALSE(transition);
    }
}

}  // namespace
}  // namespace quellor
