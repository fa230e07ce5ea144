/*
 * Drives the level packs, their advertisements, the store and the story in a booted game, and
 * checks where each way through them leads, how many videos it costs and what the save keeps. A
 * test boots at a main-line level, optionally with extra items hung on certain levels, then
 * presses buttons by name and compares loaded(), coins, tiles and manager counters. Pack state
 * lives in the managers' shared instances, so tests set it there directly when playing up to it
 * would take too long. Where persistence matters, relaunch() is followed by a second bootAt()
 * before anything is read again.
 */
#include "engine/ui/text.h"
#include "game/util/transform_utils.h"
#include "playthrough/road.h"
#include "posing/cutscene/completion_cut_scenes.h"
#include "screens/framework/ui_circle_transition.h"
#include "screens/level/blend_shape_complete_ui.h"
#include "screens/level/progression_panel.h"
#include "screens/meta/advertising/special_level_ad_progression_ui.h"
#include "screens/meta/currency/currency_manager.h"
#include "screens/meta/items/item_model.h"
#include "screens/meta/packs/challenges_level_pack_manager.h"
#include "screens/meta/packs/level_pack_managers.h"
#include "screens/meta/packs/love_story_level_pack_manager.h"
#include "screens/meta/story/meta_canvas.h"
#include "screens/selection/level_selection_ui.h"
#include "screens/selection/story_selection_ui.h"
#include "screens/store/pack_store_panels.h"
#include "screens/store/store_widgets.h"
#include "support/meta_test.h"

namespace quellor {
namespace {

using Tab = UIStore::LevelPackSelection;
using Ad = SpecialLevelAdUI::SpecialLevelAd;
using Challenge = ChallengesPanel::ChallengeType;
using testing::ElementsAre;

class Packs : public MetaTest {
protected:
    static ChallengesLevelPackManager& challenges() { return *ChallengesLevelPackManager::Instance; }
    static LoveStoryLevelPackManager& story() { return *LoveStoryLevelPackManager::Instance; }
    static CurrencyManager& coins() { return *CurrencyManager::Instance; }

    // Builds the extras of a level that carries a progression. The item goes in the first of the
    // two texts, and the second stays empty.
    static Extras carrier(const std::string& item) {
        return {"SpecialAdProgressionItemLevel: {progressionItem: advertising/progression/" + item + "}", ""};
    }

    // The tab is chosen after the store is created but before settle() lets frames pass, so
    // callers get a store that already shows the requested panel.
    Ref<UIStore> openStore(Tab tab) {
        Ref<UIStore> store = game().showStoreUi();
        store->levelPackSelection = tab;
        settle();
        return store;
    }

    /// Wins until the player is out of the pack, and lists where that led.
    std::vector<std::string> playThrough() {
        // The starting level is listed first and each win adds where it led, so the last entry is
        // the place outside the pack and the list is one longer than the number of wins. Two photo
        // rounds give three entries, which is why callers look at index 2 for the destination. The
        // cap of 10 entries ends the loop if a pack never lets the player out.
        std::vector<std::string> visited{loaded()};
        while (game().isSpecialLevelLoaded() && visited.size() < 10) {
            winAndSettle();
            visited.push_back(loaded());
        }
        return visited;
    }

    // The challenge must be in focus before the store opens, since "Continue" on the challenges
    // tab plays whichever one is in focus.
    std::vector<std::string> playChallenge(Challenge type) {
        challenges().challengeTypeInFocus = type;
        openStore(Tab::Challenges);
        press("Continue");
        return playThrough();
    }

    /// For each tile shown: "x" when ticked, "o" when open, "-" when locked.
    static std::string tiles(const Ref<Component>& panel) {
        std::string marks;
        for (const auto& tile : findAll<UIStoreButton>(panel)) {
            // The tick is tested first because a ticked tile may be interactable as well. Only an
            // unticked tile is told apart as open or locked.
            marks += tile->checkmarkImage->object().activeSelf() ? 'x' : tile->button->interactable ? 'o' : '-';
        }
        return marks;
    }

    // Expects the progression screen to be up already, as the result of the cast is used
    // unchecked. It reads the text after 2.1 seconds and leaves the screen open, so the caller
    // still has to dismiss it.
    std::string percentageShown() {
        player.wait(2.1f);
        return game().ui.as<SpecialLevelAdProgressionUI>()->unlockedText->text;
    }
};

// Levels 6, 7 and 8 are the three steps to the carrier. One win is 33.3%, shown as 34%, two are
// 66.7%, shown as 67%, and the third leads to the advertisement instead of another boost offer.
TEST_F(Packs, AProgressionLeadsToItsPackWhichAVideoUnlocks) {
    bootAt(6, {{8, carrier("pole_fitness")}});
    win();
    EXPECT_EQ(percentageShown(), "34% unlocked");
    look("progression");
    press("NoThanks");
    win();
    EXPECT_EQ(percentageShown(), "67% unlocked");
    press("NoThanks");
    win();
    ASSERT_TRUE(playUntil([] { return static_cast<bool>(game().ui.as<SpecialLevelAdUI>()); }));
    settle();
    // A double tap has to start a single video, which the count below confirms.
    doubleTap(game().ui.as<SpecialLevelAdUI>()->claimButton);
    settle();
    EXPECT_EQ(videosShown(), 1);
    EXPECT_THAT(playThrough(), ElementsAre("Pole 1", "Pole 2", "Pole 3", "Pole 4", "None"));
    EXPECT_EQ(game().ui.as<UIStore>()->levelPackSelection, Tab::PoleDancing);
    press("NoThanks");
    EXPECT_EQ(loaded(), "Main 9");

    // The second run checks what was saved: the item counts as shown, the pack is allowed in the
    // store and its four tiles are ticked.
    relaunch();
    bootAt(8, {{8, carrier("pole_fitness")}});
    EXPECT_TRUE(SpecialAdProgressionItemModel::tryGetAvailableSpecialAdProgression()->wasShown());
    EXPECT_TRUE(PoleDancingLevelPackManager::Instance->allowShowingInStore);
    EXPECT_EQ(tiles(openStore(Tab::PoleDancing)->poleDancingStorePanel), "xxxx");
}

// One win plus the boost taken with "Continue" completes the progression before its carrier, level
// 8, has been played. Declining the pack therefore still leads to Main 8.
TEST_F(Packs, ABoostCompletesAChallengesProgressionAndAdvertisesThatChallenge) {
    bootAt(7, {{8, carrier("crate_challenge")}});
    winAndSettle();
    player.press("Continue");
    ASSERT_TRUE(playUntil([] { return static_cast<bool>(game().ui.as<SpecialLevelAdUI>()); }));
    settle();
    EXPECT_EQ(game().ui.as<SpecialLevelAdUI>()->title->get<Text>()->text, "Crate Challenge");
    press("NoThanks");
    EXPECT_EQ(loaded(), "Main 8");
}

// The nearest float to 0.6 lies slightly above it, so a plain ceiling of 100 times that value
// would give 61 instead of 60. A third must still round up to 34, and both ends, 0 and 100, must
// stay exact.
TEST_F(Packs, ExactPercentagesAreNotRoundedUp) {
    // The first tuple fixes the element type for the whole list, so the whole numbers in the later
    // rows become floats and the division keeps its fraction.
    for (const auto& [steps, of, shown] : {std::tuple(3.f, 5.f, 60), {3, 10, 30}, {1, 3, 34}, {0, 3, 0}, {7, 7, 100}}) {
        EXPECT_EQ(SpecialLevelAdProgressionUI::toPercent(steps / of), shown);
    }
}

TEST_F(Packs, AnItemWithoutACarrierIsAdvertisedOnceAtALevelsStart) {
    // The text is left open after the path: each use below appends the item's name, any further
    // fields and the closing brace.
    const std::string advertise =
        "SpecialAdProgressionItemAdvertiseAtStart: {progressionItem: advertising/progression/";
    bootAt(6,
           {{6, {advertise + "couple_dancing, setLevelNumberInLevelPack: 2}", ""}}, {7, {advertise + "story}", ""}}});
    EXPECT_EQ(game().ui.as<SpecialLevelAdUI>()->specialLevelAd, Ad::CoupleDancing);
    EXPECT_EQ(CoupleDancingLevelPackManager::Instance->claimedLevelIndex, 2);
    EXPECT_TRUE(CoupleDancingLevelPackManager::Instance->exclamationMark);
    press("NoThanks");
    EXPECT_EQ(loaded(), "Main 6");

    // Advances straight from level 6 to level 7, whose entry item advertises the story, and this
    // time the way leads into the story's first chapter.
    game().handleAdvanceLevel(true, true, false, false);
    EXPECT_TRUE(playUntil([] { return loaded() == "Story 1"; }));
    EXPECT_EQ(coins().count, 500);
}

TEST_F(Packs, EveryAdvertisementShowsItsPackAndHasAWayOut) {
    bootAt(6);
    for (const Ad ad : {Ad::PoleDancing, Ad::LovePoses, Ad::CoupleDancing, Ad::LoveStory, Ad::SquidChallenge,
                        Ad::CrateChallenge, Ad::WeddingPhotoShoot}) {
        SCOPED_TRACE(formatText("{}", ad));
        // Only some advertisements stand for a challenge. For those, the matching type is put in
        // focus before the screen is created.
        if (const auto type = challenges().getAdvertisedChallenge(ad)) challenges().challengeTypeInFocus = *type;
        const Ref<SpecialLevelAdUI> screen = game().showSpecialLevelPackAdUi();
        screen->specialLevelAd = ad;
        settle();
        look(formatText("ad-{}", ad));
        // The love story and the squid challenge are the two offers with a plain play button.
        EXPECT_EQ(screen->playButton->object().activeSelf(), ad == Ad::LoveStory || ad == Ad::SquidChallenge);
        EXPECT_TRUE(screen->findModel()->wasShown());
        press("NoThanks");
        EXPECT_EQ(loaded(), "Main 6");
    }
    EXPECT_EQ(coins().count, 250);
}

TEST_F(Packs, TheStoreOpensOnWhatIsNewAndTicksOnlyWhatWasReached) {
    bootAt(6, {{1, {"LevelDefinitionTitle", ""}}});
    // Reward index 1 ticks tiles 0 and 1, and claimed index 3 leaves tile 2 open and tile 3
    // locked, which reads "xxo-". Play later resumes at Love 2, the tile at index 1, and stops
    // after Love 3, the last one claimed.
    LovePosesLevelPackManager::Instance->setCurrentRewardIndex(1);
    LovePosesLevelPackManager::Instance->setClaimedRewardIndex(3);
    LovePosesLevelPackManager::Instance->addExclamationMark();
    challenges().addExclamationMark(Challenge::Crate);
    findComponent<StoreButton>()->handleStoreButtonClick();
    settle();
    const Ref<UIStore> store = game().ui.as<UIStore>();
    EXPECT_EQ(store->levelPackSelection, Tab::LovePoses);
    EXPECT_EQ(tiles(store->lovePosesStorePanel), "xxo-");
    EXPECT_FALSE(challenges().exclamationMark);
    for (const char* tab : {"LoveTab", "VipTab", "PoleTab", "CoupleTab", "ChallengesTab"}) {
        press(tab);
        look(formatText("store-{}", tab));
    }
    EXPECT_EQ(tiles(store->challengesPanel), "ooo");

    press("PoleTab");
    EXPECT_EQ(tiles(store->poleDancingStorePanel), "----");
    // A video closed before its end must claim nothing and must leave the claim button usable for
    // another try.
    device::configure("ads: {rewarded: ClosedEarly}");
    press("Continue");
    EXPECT_EQ(PoleDancingLevelPackManager::Instance->claimedLevelIndex, 0);
    EXPECT_TRUE(store->poleDancingStorePanel->claimButton->interactable);

    press("LoveTab");
    doubleTap(store->lovePosesStorePanel->playButton);
    EXPECT_THAT(playThrough(), ElementsAre("Love 2", "Love 3", "None"));
    EXPECT_EQ(tiles(game().ui.as<UIStore>()->lovePosesStorePanel), "xxx-");
}

// The claim and a way out are tapped together, so the video's reward arrives when the store has
// already been left. The reward must still claim the levels, but must not navigate, or it would
// pull the player away from where the other tap led.
TEST_F(Packs, AStoreLeftWhileAClaimVideoPlaysIsNotLeftAgainByTheReward) {
    bootAt(6, {{1, {"LevelDefinitionTitle", ""}}});
    for (const auto& [tab, way, leadsTo] :
         {std::tuple(Tab::PoleDancing, "NoThanks", "Main 6"), {Tab::CoupleDancing, "Levels", "None"}}) {
        SCOPED_TRACE(way);
        const Ref<UIStore> store = openStore(tab);
        const auto panel = findComponent<SpecialLevelPackStorePanel>();
        tapTogether(panel->claimButton, find<Button>(find<Transform>(store, way)));
        EXPECT_EQ(loaded(), leadsTo);
        // The level list loads no level, so it has to be closed before the next pass opens the
        // store.
        if (game().ui.as<LevelSelectionUI>()) press("NoThanks");
    }
    EXPECT_EQ(videosShown(), 2);
    EXPECT_GT(PoleDancingLevelPackManager::Instance->claimedLevelIndex, 0) << "each video still claims";
    EXPECT_GT(CoupleDancingLevelPackManager::Instance->claimedLevelIndex, 0);
}

class Challenges : public Packs, public testing::WithParamInterface<bool> {};

// Runs with fixSpecialLevelCompletion off and on, and the results must be the same. Crate lasts
// six rounds, while squid lets the player out after two of its three.
TEST_P(Challenges, CountEachWinOnceAndLeadBackToTheMainLine) {
    bootAt(6);
    flags().fixSpecialLevelCompletion = GetParam();
    EXPECT_THAT(playChallenge(Challenge::Crate),
                ElementsAre("Crate 1", "Crate 2", "Crate 3", "Crate 4", "Crate 5", "Crate 6", "Main 6"));
    EXPECT_THAT(playChallenge(Challenge::Squid), ElementsAre("Squid 1", "Squid 2", "Main 6"));
    EXPECT_THAT(playChallenge(Challenge::WeddingPhotoShoot), ElementsAre("Photo 1", "Photo 2", "Main 6"));
    challenges().goToStoryWhenWeddingPhotoShootComplete = true;
    EXPECT_EQ(playChallenge(Challenge::WeddingPhotoShoot)[2], "Story 1");
    // The first crate round and the first photo round cost a video each. Squid is free, and so is
    // playing the photo shoot again.
    EXPECT_EQ(videosShown(), 2);

    relaunch();
    bootAt(6);
    // Tiles stand in the order crate, squid, photo. Squid is still open because two of its three
    // rounds are done, so "Continue" picks Squid 3.
    EXPECT_EQ(tiles(openStore(Tab::Challenges)->challengesPanel), "xox");
    press("Continue");
    EXPECT_EQ(loaded(), "Squid 3");
    // Switching the flag while Squid 3 is running must neither lose its win nor count it twice: 2
    // becomes 3.
    flags().fixSpecialLevelCompletion = !flags().fixSpecialLevelCompletion;
    winAndSettle();
    EXPECT_EQ(challenges().numberOfCompletedSquidLevels, 3);
}

INSTANTIATE_TEST_SUITE_P(CountedEarlyOrLate, Challenges, testing::Bool());

// Covers two items: one advertises the squid challenge, the other hands over the photo shoot
// without a video. The second also asks for the story afterwards, so two photo rounds end in Story
// 1.
TEST_F(Packs, LevelsAdvertiseAndGiveAwayChallenges) {
    bootAt(6, {{6, {"", "AdvertiseChallengeAtCompletion: {challengeType: Squid}"}},
               {7, {"", "UnlockChallenge: {challengeType: WeddingPhotoShoot, goToStoryWhenNoThanksClicked: true}"}}});
    winAndSettle();
    EXPECT_EQ(game().ui.as<SpecialLevelAdUI>()->specialLevelAd, Ad::SquidChallenge);
    EXPECT_TRUE(challenges().wasSquidChallengeAdvertised);
    press("NoThanks");
    settle();
    EXPECT_EQ(game().ui.as<SpecialLevelAdUI>()->specialLevelAd, Ad::WeddingPhotoShoot);
    press("Continue");
    EXPECT_EQ(videosShown(), 0);
    EXPECT_EQ(playThrough()[2], "Story 1");
}

// The teaser's win marks the photo shoot as new, but a save that already holds 3 completed photo
// levels must keep its 3.
TEST_F(Packs, ThePhotoTeaserNeverLowersTheCount) {
    settings().setInt("numberOfCompletedPhotoLevels", 3);
    bootAt(6, {{6, {"", "WeddingPhotoShootLevel: {replaces: BlendShapeLevel}"}}});
    winAndSettle();
    EXPECT_TRUE(challenges().weddingPhotoShootExclamationMark);
    EXPECT_EQ(challenges().numberOfCompletedWeddingPhotoShotLevels, 3);
}

// One squid level is saved as done, so Squid 2 is played. The screen already shows this win in its
// circles, two green of three, and the double tap on the button must count it once, giving 2.
TEST_F(Packs, TheCompletionScreenSumsUpAChallengeAndCountsItsWin) {
    settings().setInt("numberOfCompletedSquidLevels", 1);
    bootAt(6);
    openStore(Tab::Challenges);
    press("Continue");
    game().handleLevelComplete();
    player.wait(3);
    look("challenge-complete");
    const auto screen = game().ui.as<BlendShapeCompleteUI>();
    EXPECT_EQ(screen->titleText->text, "Challenge Complete!");
    std::string circles;
    for (const auto& circle : findAll<ProgressionCircle>(screen->progressionPanel))
        circles += circle->isGreen() ? 'x' : 'o';
    EXPECT_EQ(circles, "xxo");
    doubleTap(screen->continueButton);
    EXPECT_EQ(challenges().numberOfCompletedSquidLevels, 2);
    EXPECT_EQ(loaded(), "Main 6");
}

// Chapter positions 10 and 11 lie on either side of the point from which the iris is used. The
// target, definitions[1], is the same both times, so Story 2 loads either way and only the
// transition differs.
TEST_F(Packs, LateChaptersEndWithAnIris) {
    bootAt(6);
    for (const int position : {10, 11}) {
        const auto ending = createObject("Ending", game().level->transform())->add<AutomaticLevelCompletionCutScene>();
        ending->transitionPrefab = require<UICircleTransition>("screens/circle_transition");
        ending->circleTransitionTransform = ending->transform();
        story().currentLevelIndex = position;
        story().transitionToNextLevel(story().definitions[1]);
        EXPECT_EQ(static_cast<bool>(findComponent<UICircleTransition>()), position == 11);
        // The hand-made cut scene goes before frames pass again, so nothing of it remains for the
        // next position.
        destroyNow(ending);
        settle();
        EXPECT_EQ(loaded(), "Story 2");
    }
}

// Starts 50 coins short of the first chapter's price of 900. The coin video adds 250, making 1100,
// which covers the first two chapters (900 + 150 = 1050) but not a third at 200, hence index 1.
// Buying the first leaves 200.
TEST_F(Packs, AChapterIsBoughtWithCoinsAndBegunWithAVideo) {
    bootAt(6);
    flags().showGemButton = true;
    coins().addCurrency(850);
    EXPECT_FALSE(story().exclamationMark);
    story().loadLatestLevel();
    settle();
    press("TooDear");
    look("story-short");
    press("Gem");
    EXPECT_EQ(coins().count, 1100);
    EXPECT_EQ(story().highestAccessibleLevelIndex, 1);
    EXPECT_FALSE(Player::reachableButton("Gem"));
    look("story-buy");

    press("Continue");
    EXPECT_EQ(coins().count, 200);
    look("story-play");
    player.wait(3);
    const Ref<Object> step = find<Transform>(game().level, "Step", 1)->object();
    // Buying alone does not begin the chapter: its step stays hidden until "Continue" is pressed a
    // second time.
    EXPECT_FALSE(step->activeSelf());
    press("Continue");
    EXPECT_TRUE(step->activeSelf());
    winAndSettle();
    EXPECT_EQ(loaded(), "Story 2");

    relaunch();
    bootAt(6);
    EXPECT_EQ(story().getHighestPurchasedIndex(), 0);
    story().loadLatestLevel();
    settle();
    press("Chapters");
    look("chapters");
    const auto chapters = game().ui.as<StorySelectionUI>()->buttons;
    // Only the first chapter has been bought, so a tap on the third must leave the list open for
    // the double tap on the first.
    tapOn(chapters[2]);
    doubleTap(chapters[0]);
    EXPECT_EQ(loaded(), "Story 1");
    press("Continue");
    EXPECT_TRUE(findComponent<MetaCanvas>()->storyStarted);
    EXPECT_EQ(videosShown(), 0) << "a replay needs no second video";
}

// As in the store, a reward that arrives after the player has left still pays its 250 coins but
// must not bring the chapter back.
TEST_F(Packs, AChapterLeftWhileItsCoinVideoPlaysIsNotOpenedAgainByTheReward) {
    bootAt(6);
    flags().showGemButton = true;
    story().loadLatestLevel();
    settle();
    player.wait(1);
    const Ref<MetaCanvas> canvas = findComponent<MetaCanvas>();
    tapTogether(canvas->gemButton, find<Button>(canvas->exitButtonPanel));
    EXPECT_EQ(coins().count, 250);
    EXPECT_EQ(loaded(), "Main 6");
}

// With no items, -1 stands for "no chapter" however many coins there are.
TEST_F(Packs, AStoryWithoutItemsHasNothingToOffer) {
    bootAt(6);
    story().items.clear();
    coins().addCurrency(1000);
    EXPECT_EQ(story().highestAccessibleLevelIndex, -1);
    EXPECT_FALSE(story().isAtLeastOneItemAvailableToPurchase());
}

// Taking even one price away from INT_MIN would overflow a signed int, so the lowest count checks
// that the answer is reached without that.
TEST_F(Packs, TheLowestCoinCountOfADamagedSaveAffordsNoChapter) {
    bootAt(6);
    coins().count = INT_MIN;
    EXPECT_EQ(story().getHighestAccessibleLevelIndex(), -1);
}

// getLatestLevelIndex() has a side effect for old installs: it returns 5 here but writes 6 to the
// save. The automatic player's question must not trigger it, so both the index and the saved value
// are compared before the game's own call is made.
TEST_F(Packs, TheAutomaticPlayerWeighsUpTheStoryWithoutMovingItOn) {
    bootAt(6);
    flags().compatibilityVersion = 1;
    story().currentLevelIndex = 5;
    for (const Ref<ItemModel>& item : story().items) item->DidPurchaseItem = true;
    // The default of -1 keeps a missing key distinct from a saved 0.
    const int saved = settings().getInt(story().currentLevelIndexPrefKey, -1);
    EXPECT_TRUE(Road::canPlayTheStory());
    EXPECT_EQ(story().currentLevelIndex, 5);
    EXPECT_EQ(settings().getInt(story().currentLevelIndexPrefKey, -1), saved);

    EXPECT_EQ(story().getLatestLevelIndex(), 5);
    EXPECT_EQ(settings().getInt(story().currentLevelIndexPrefKey, -1), 6) << "the game itself moves an old install on";
}

TEST_F(Packs, AnOldLevelIsReplayedWithoutMovingTheMainLine) {
    std::map<int, Extras> titled;
    for (int number = 1; number <= 20; ++number) {
        if (number != 12) titled[number].onEntry = "LevelDefinitionTitle: {localizedTitle: UI/storyChapter3}";
    }
    bootAt(14, titled);
    openStore(Tab::VIP);
    press("Levels");
    look("levels");
    const auto rows = findComponents<LevelSelectionButton>();
    // Levels 1 to 14 without the untitled 12 make 13 rows, and the titles beyond level 14 add
    // none. The gap shifts later rows: index 10 is level 11, but index 11 is level 13.
    ASSERT_EQ(rows.count(), 13);
    EXPECT_EQ(rows[11]->numberText->text, "13");
    doubleTap(rows[10]);
    EXPECT_EQ(loaded(), "Main 11");
    EXPECT_TRUE(game().level->get<ReplayedLevel>());
    EXPECT_EQ(game().levelIndex, 14);
}

}  // namespace
}  // namespace quellor
