/*
 * Plays levels through to a win, a loss or a skip and checks what the screens show, what the
 * player is paid and where the main line stands afterwards. Most tests boot at a chosen index,
 * bring up a screen, tap its buttons and let a simulated video run, whose outcome the device
 * configuration decides. The level index, the coins and the VIP track are shared by the screens,
 * so tests read them from the game and its managers and not from the widgets alone. Levels with
 * special components are written as content before the boot that loads them.
 */
#include "device/simulation.h"
#include "engine/localization/localization.h"
#include "engine/storage/settings.h"
#include "game/catalogue/level_thumbnail.h"
#include "posing/continue/continue_button.h"
#include "posing/continue/continue_button_behaviors.h"
#include "posing/hints/hints.h"
#include "posing/level/blend_shape_level.h"
#include "screens/level/alternate_styling.h"
#include "screens/level/blend_shape_complete_ui.h"
#include "screens/level/blend_shape_game_over_ui.h"
#include "screens/level/blend_shape_gameplay_ui.h"
#include "screens/level/level_texts.h"
#include "screens/meta/currency/currency_manager.h"
#include "screens/meta/currency/currency_multiplier.h"
#include "screens/meta/vip/reward_manager.h"
#include "screens/meta/vip/vip_reward_ui.h"
#include "screens/meta/vip/vip_store_panel.h"
#include "screens/store/ui_store.h"
#include "support/game_test.h"

namespace quellor {
namespace {

class LevelScreensTest : public GameTest {
protected:
    /// Boots into a level of a long main line of one-hand levels, and plays until videos are to be had.
    void bootAt(int index) {
        // Stored before the boot, so that the game starts from it. With nine levels the indexes
        // run from 0 to 8, and even a test that boots at 7 has a level after it.
        settings().setInt(GameManager::LEVEL_INDEX_KEY, index);
        bootWith(std::vector<std::string>(9, "levels/pick_the_apple"));
        advance(7);
    }
    // Ends the level by the debug control, waits for a completion screen and gives it another 0.6
    // seconds before handing it out for taps.
    Ref<BlendShapeCompleteUI> win() {
        hud()->debugAdvanceCutScene();
        playUntil([] { return static_cast<bool>(game().ui.as<UIComplete>()); });
        advance(0.6f);
        return game().ui.as<BlendShapeCompleteUI>();
    }
    // The first steps give the video time to come up; without them the wait could end at once,
    // because no ad is showing yet. The last ones let the game act on the result.
    void watchVideo() {
        step(3);
        playUntil([] { return !device::isAdShowing(); });
        step(3);
    }
    // Looked up at each call, so tests do not hold on to the screen of a level that a restart or a
    // skip has replaced.
    static Ref<BlendShapeGameplayUI> hud() { return findComponent<BlendShapeGameplayUI>(); }
    // Asks about the whole hierarchy, so a widget under an inactive parent counts as hidden too.
    static bool isShown(const Ref<Component>& widget) { return widget->object().activeInHierarchy(); }
    static int coins() { return CurrencyManager::Instance->count; }
};

TEST_F(LevelScreensTest, SkipAppearsAfterItsDelayAndEndsTheStepOnlyWithTheReward) {
    device::configure("ads: {rewarded: ClosedEarly}");
    bootAt(1);
    advance(12);
    // This is 19 seconds after the boot, counting the 7 in bootAt. The button must be there to tap
    // 2.5 seconds later.
    EXPECT_FALSE(isShown(hud()->skipButton));
    tapOn(findComponent<FingerHintUI>()->fingerHintButton);
    advance(2.5f);
    EXPECT_TRUE(isShown(findComponent<FingerHintUI>()->fingerImage));
    saveShot("skip");
    tapOn(hud()->skipButton);
    watchVideo();
    advance(3);
    EXPECT_FALSE(game().level->wasContinueButtonUsed);

    // The same button is used again, so a video closed early must leave the skip on offer.
    device::configure("ads: {rewarded: Plays}");
    tapOn(hud()->skipButton);
    watchVideo();
    EXPECT_TRUE(playUntil([] { return game().level->finished; }, 3));
}

TEST_F(LevelScreensTest, WithoutAVideoContinueAppearsLaterAndEndsEachKindOfStep) {
    for (const char* level : {"levels/pick_the_apple", "levels/say_cheese", "levels/onto_the_towel"}) {
        SCOPED_TRACE(level);
        relaunch();
        // With no video to be had, the skip button stays away even at 34 seconds, and the continue
        // button, which needs none, has to come within the next two.
        device::configure("ads: {rewarded: NoFill}");
        bootWith({level});
        advance(34);
        EXPECT_FALSE(isShown(hud()->skipButton) || isShown(hud()->continueButton));
        advance(2);
        saveShot("continue");
        tapOn(hud()->continueButton);
        EXPECT_TRUE(playUntil([] { return game().level->finished; }, 3));
    }
}

TEST_F(LevelScreensTest, AWinPaysOnceEvenWhenItIsReplayed) {
    bootAt(1);
    const auto screen = win();
    EXPECT_EQ(coins(), 50);
    EXPECT_EQ(game().levelIndex, 2);
    // The second tap must not go back a further level: the index falls from 2 to 1 and no lower.
    for (int i = 0; i < 2; ++i) tapOn(screen->replayButton);
    awaitLevel();
    EXPECT_EQ(game().levelIndex, 1);
    advance(1);
    win();
    EXPECT_EQ(coins(), 50);
    EXPECT_EQ(game().levelIndex, 2);
}

TEST_F(LevelScreensTest, ADoubleTapAndALateGrantPayThePlainRewardOnce) {
    bootAt(4);
    const auto bar = win()->currencyMultiplier;
    for (int i = 0; i < 2; ++i) tapOn(bar->noThanksButton);
    // Calls the handler directly, as if the reward arrived after the player had already declined;
    // the plain 50 must not be paid again or multiplied.
    bar->handleRewardGranted();
    EXPECT_EQ(coins(), 50);
}

TEST_F(LevelScreensTest, TheMultiplierPaysForTheZoneInWhichTheArrowStopped) {
    bootAt(4);
    const auto bar = win()->currencyMultiplier;
    // The arrow would otherwise keep swinging and leave the place that the test sets.
    bar->arrowTween.kill();
    // The pairs probe the edges of the zones on both sides of the middle: 55 still counts as 5 and
    // 55.5 as 4, while 180 from the middle is 3 and 181 is 2.
    for (const auto& [x, multiplier] : {std::pair(55.f, 5), {55.5f, 4}, {181.f, 2}, {-55.5f, 4}, {-180.f, 3}}) {
        bar->arrow->setAnchoredX(x);
        step();
        EXPECT_EQ(bar->getCurrentMultiplier(), multiplier) << x;
    }
    tapOn(bar->claimButton);
    watchVideo();
    // The arrow was left at -180, where the multiplier is 3, so the plain reward of 50 becomes
    // 150.
    EXPECT_EQ(coins(), 150);
    advance(0.5f);
    saveShot("multiplied");
    EXPECT_TRUE(playUntil([&] { return !bar; }));
}

TEST_F(LevelScreensTest, TheMultiplierOffersItsCoinsInThePlayersLanguage) {
    bootAt(4);
    localization().selectLocale("es");
    const auto bar = win()->currencyMultiplier;
    bar->arrowTween.kill();
    bar->arrow->setAnchoredX(100);
    step();
    // At 100 the arrow lies in the zone of 4, between 55.5 and 180, and 4 times 50 is 200.
    EXPECT_EQ(bar->claimButtonText->text, "Gana\n200");
}

TEST_F(LevelScreensTest, TheMultiplierDoesNotMoveOnOnceThePlayerHasLeftForTheStore) {
    bootAt(4);
    const auto screen = win();
    tapOn(screen->currencyMultiplier->noThanksButton);
    advance(1);
    tapOn(screen->storeButton);
    advance(4);
    EXPECT_TRUE(game().ui.as<UIStore>()) << "the completion screen moved on while it faded out";
}

TEST_F(LevelScreensTest, SkippingALostLevelAdvancesTheMainLineUnlessItWasReplayed) {
    bootAt(1);
    // Both rounds end at 2: the first skip moves the main line from 1 to 2, and the second, on a
    // level marked as replayed, leaves it there.
    for (const bool replayed : {false, true}) {
        if (replayed) game().level->object().add<ReplayedLevel>();
        game().handleLevelFailed("test");
        advance(1);
        saveShot("game_over");
        tapOn(game().ui.as<BlendShapeGameOverUI>()->skipButton);
        watchVideo();
        awaitLevel();
        EXPECT_FALSE(game().ui.as<BlendShapeGameOverUI>());
        EXPECT_EQ(game().levelIndex, 2);
    }
}

TEST_F(LevelScreensTest, ASkipThatGoesToTheNextLevelPaysOffEvenOnceItsStepIsOver) {
    bootAt(1);
    for (const bool stepEnded : {false, true}) {
        const Ref<Object> step = createObject("Step", game().level->transform());
        step->add<AdvanceLevelContinueButtonBehavior>()->handleButtonClicked({}, ContinueButtonType::Skip);
        // Switches the step off while its video is still to be watched, so the grant reaches a
        // behavior whose object is inactive. The index goes from 1 to 2 in the first round and to
        // 3 in this one.
        if (stepEnded) step->setActive(false);
        watchVideo();
        awaitLevel();
        EXPECT_EQ(game().levelIndex, stepEnded ? 3 : 2);
    }
}

TEST_F(LevelScreensTest, ASkipOfAReplayedLevelLeavesTheMainLineWhereItWas) {
    bootAt(3);
    // The mark sits on the level's own object, which is how the skip can tell a replay from the
    // main line.
    game().level->object().add<ReplayedLevel>();
    const Ref<Object> step = createObject("Step", game().level->transform());
    step->add<AdvanceLevelContinueButtonBehavior>()->handleButtonClicked({}, ContinueButtonType::Skip);
    watchVideo();
    awaitLevel();
    EXPECT_EQ(game().levelIndex, 3) << "a level the player has not reached yet would be passed over";
}

// Needs no running game, only a scene with the screen in it. A subtitle without LocalizedText
// shows the fallback even when a string is given; one with it shows the given string, or its own
// when none is given.
TEST_F(SceneTest, AFailSubtitleTakesTheFallbackOnlyWhenItIsNotLocalized) {
    writeContent("strings/Test/a.yaml", "own: {en: Its own words}\nhurt: {en: That hurt}");
    const struct {
        const char* subtitle;
        LocalizedString given;
        const char* shown;
    } cases[] = {
        {"Text: Plain", LocalizedString::named("Test", "hurt"), "Fallback"},
        {"Text: Plain, LocalizedText: Test/own", {}, "Its own words"},
        {"Text: Plain, LocalizedText: Test/own", LocalizedString::named("Test", "hurt"), "That hurt"},
    };
    for (const auto& [subtitle, given, shown] : cases) {
        const auto screen = spawn<BlendShapeGameOverUI>(
            formatText("{{components: [BlendShapeGameOverUI: {{titleText: Subtitle}}], children: {{Subtitle: "
                       "{{components: [{}]}}}}}}",
                       subtitle));
        screen->setSubtitle(given, "Fallback");
        EXPECT_EQ(screen->titleText->text, shown) << subtitle;
    }
}

TEST_F(LevelScreensTest, ABoostedVipRewardIsClaimedAndPlayedAndKeepsTheRemainder) {
    bootAt(7);
    RewardManager& track = *RewardManager::Instance;
    track.addPercentage(90, false);
    game().showRewardUi();
    advance(1);
    tapOn(game().ui.as<VIPRewardUI>()->boostPercentageButton);
    watchVideo();
    advance(3.5f);
    saveShot("vip_full");
    tapOn(game().ui.as<VIPRewardUI>()->claimButton);
    watchVideo();
    EXPECT_TRUE(track.isRewardClaimed(0));
    // The boost carries 90 past 100, and the claim keeps what is over: 10 remain, which makes the
    // boost worth 20.
    EXPECT_FLOAT_EQ(track.currentRewardPercentage, 10);
    EXPECT_FALSE(track.handleClaimReward()) << "the next is not earned before its level";
    EXPECT_EQ(track.currentRewardIndex, 1);

    const auto isPlayed = [] {
        // The condition also acts: it taps the middle of the screen while an ad is up, so that an
        // ad on the way to the reward's level cannot hold up the wait.
        if (device::isAdShowing()) tap(screenSize() * 0.5f);
        return game().getSpecialLevelPackName() == "VIP";
    };
    EXPECT_TRUE(playUntil(isPlayed));
}

TEST_F(LevelScreensTest, TheVipCountStopsAtTheWholePercentageEarned) {
    bootAt(7);
    RewardManager& track = *RewardManager::Instance;
    // A count to 70.5 stops at 70, not 71, and a count to 53 must arrive there and not end at 52.
    for (const auto& [previous, current, shown] : {std::tuple(60.f, 70.5f, 70), {20.f, 53.f, 53}}) {
        track.previousRewardPercentage = previous;
        track.currentRewardPercentage = current;
        const Ref<VIPRewardUI> screen = game().showRewardUi();
        advance(2.5f);
        EXPECT_EQ(screen->percentage, shown) << current;
        EXPECT_EQ(screen->unlockedText->text, formatText("{}% unlocked", shown));
    }
}

TEST_F(LevelScreensTest, TheStoreOffersABoostOnlyWhileARewardIsBeingEarnedAndAClaimForAPassedOne) {
    bootAt(7);
    RewardManager& track = *RewardManager::Instance;
    // Opens a new store each time, so the panel it returns reflects the track as it stands at that
    // moment.
    const auto openVipTab = [&] {
        const Ref<UIStore> store = game().showStoreUi();
        step(2);
        store->handleVIPStoreButtonClick();
        advance(1.2f);
        return store->vipStorePanel;
    };
    track.addPercentage(60, false);
    EXPECT_TRUE(isShown(openVipTab()->boostButton));
    saveShot("store_boost");

    // Twice 60 passes 100, so the first reward is earned; dismissing it unclaimed is what makes
    // the store offer it for claiming.
    track.addPercentage(60, false);
    track.handleDismissReward();
    EXPECT_TRUE(isShown(openVipTab()->claimButton));
    saveShot("store_claim");

    track.handleClaimReward(0);
    const auto panel = openVipTab();
    EXPECT_TRUE(isShown(panel->playButton));
    EXPECT_FALSE(isShown(panel->boostButton));
}

TEST_F(LevelScreensTest, TheVipTabShowsTheRewardBeingEarnedAgainAfterAPacksShowcase) {
    bootAt(7);
    RewardManager::Instance->addPercentage(60, false);
    const Ref<UIStore> store = game().showStoreUi();
    step(2);
    // One store serves both rounds. The second shows that the pack's showcase, which hides the
    // silhouette, does not keep it hidden or lose its fill of 0.6.
    for (const bool again : {false, true}) {
        store->handleVIPStoreButtonClick();
        advance(1.2f);
        EXPECT_TRUE(isShown(store->rewardSilhouetteImage)) << again;
        EXPECT_FLOAT_EQ(store->rewardSilhouetteImage->fillAmount, 0.6f);
        store->handlePoleDancingStoreButtonClick();
        advance(1.2f);
        EXPECT_FALSE(isShown(store->rewardSilhouetteImage));
    }
}

TEST_F(LevelScreensTest, ADelayedThumbnailTakesTheTitlesPlaceAndAHintFollowsItsLevel) {
    writeContent("hinted.yaml", R"(
base: levels/pick_the_apple
components:
  - LevelThumbnail: {replaces: ABConditionalLevelThumbnail, sprite: art/vip/champion, delayBeforeShowing: 8}
  - MessageFeedback: {message: A little higher}
)");
    bootWith({"hinted"});
    advance(2);
    const auto message = findComponent<MessageFeedbackText>();
    EXPECT_FALSE(message->text->enabled());
    EXPECT_EQ(hud()->levelThumbnailImage->color.a, 0);
    game().level->get<MessageFeedback>()->setVisible(true);
    // Together with the two seconds before, this makes ten, past the delay of eight.
    advance(8);
    saveShot("thumbnail");
    EXPECT_TRUE(message->text->enabled());
    EXPECT_EQ(hud()->titleText->color.a, 0);
    EXPECT_EQ(hud()->levelThumbnailImage->color.a, 1);
    // The screen fades out over a level that is gone.
    game().showStoreUi();
    advance(1);
}

TEST_F(LevelScreensTest, AThumbnailRebuiltDuringItsDelayWaitsAfreshAndThenShowsItsFrame) {
    writeContent("delayed.yaml", R"(
base: levels/pick_the_apple
components: [LevelThumbnail: {replaces: ABConditionalLevelThumbnail, sprite: art/vip/champion, delayBeforeShowing: 4}]
)");
    bootWith({"delayed"});
    advance(2);
    hud()->updateGuidePoints(game().level.as<BlendShapeLevel>());  // as the next step of the level does
    // The rebuild came at about 2 seconds, so now, at 5.5, the first delay of 4 has run out but
    // the second lasts until 6. The next wait reaches 7.5.
    advance(3.5f);
    EXPECT_EQ(hud()->titleText->color.a, 1) << "the first delay has passed, but not the second";
    advance(2);
    EXPECT_EQ(hud()->titleText->color.a, 0);
    EXPECT_EQ(hud()->levelThumbnailContainer->color.a, 1);
    EXPECT_EQ(hud()->levelThumbnailImage->color.a, 1);
}

TEST_F(LevelScreensTest, AFirstLevelsThumbnailShowsOnlyUnderItsSwitchBesideTheTitleInItsOwnFrame) {
    writeContent("framed.yaml",
                 "{base: levels/pick_the_apple, components: [ABConditionalLevelThumbnail: {bgColor: red}]}");
    bootWith({"framed"});
    for (const bool switchedOn : {false, true}) {
        // Set before the restart, because the level that is loaded next has to pick it up.
        flags().showLevelThumbnailsOnFirstLevels = switchedOn;
        tapOn(hud()->restartButton);
        awaitLevel();
        advance(1);
        EXPECT_EQ(isShown(hud()->levelThumbnailContainer), switchedOn);
        // Holds in both rounds: unlike a thumbnail that replaces the title, this one leaves it
        // fully visible.
        EXPECT_EQ(hud()->titleText->color, Color::WHITE);
    }
    EXPECT_EQ(hud()->levelThumbnailImage->sprite, game().level->get<LevelThumbnail>()->sprite);
    // The name red in the content stands for the game's own shade, not for pure red.
    EXPECT_EQ(hud()->levelThumbnailContainer->color, Color::fromHex("#fa5a5f"));
}

TEST_F(LevelScreensTest, ALevelsOwnCompletionTitleStaysThroughAChangeOfLanguage) {
    // With a localized string the title follows the language; without one the English title has to
    // survive the switch to Spanish. Going back to English must give the same title in both cases.
    for (const auto& [entry, spanish] :
         {std::pair(", localizedString: Levels/beKindForgiven", "¡Te perdona!"), {"", "He forgives you!"}}) {
        SCOPED_TRACE(spanish);
        relaunch();
        writeContent("forgiving.yaml", formatText(R"(
base: levels/pick_the_apple
components: [TitleCompletionUICustomization: {{title: He forgives you!{}}}]
)",
                                                  entry));
        bootWith({"forgiving"});
        const Ref<Text> title = win()->titleText;
        for (const auto& [code, shown] : {std::pair("es", spanish), {"en", "He forgives you!"}}) {
            localization().selectLocale(code);
            EXPECT_EQ(title->text, shown) << code;
        }
    }
}

TEST_F(LevelScreensTest, AlternateStylingTogglesWithEachRestartOfALevel) {
    writeContent("styled.yaml", "{base: levels/pick_the_apple, children: {Look: {components: [AlternateStyling]}}}");
    // Brings the game up first, so that the flag can be set before the styled level is loaded.
    bootToGameScene();
    flags().alternateStylingAtRestart = true;
    bootWith({"styled"});
    // The first play is styled, the restart after it is plain and the next is styled again, so
    // each value depends on what the previous play left behind.
    for (const bool styled : {true, false, true}) {
        advance(11);
        EXPECT_EQ(AlternateStyling::didApplyLastTime, styled);
        tapOn(hud()->restartButton);
        awaitLevel();
    }
}

}  // namespace
}  // namespace quellor
