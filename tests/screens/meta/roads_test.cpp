/*
 * Plays whole stretches of the shipped game by touch, from a saved level index through
 * progressions, videos, packs and the store, and compares coins, videos and destinations. Most
 * tests start with startAt(), win up to a carrier with fillProgression(), accept or decline the
 * offer, and then play what it led to. Many end with quitAndComeBack() to check that the save
 * holds the same state. The video count starts again with each launch, so expectations after a
 * restart cover only the new session.
 */
#include "game/util/transform_utils.h"
#include "screens/dialogs/settings_dialog_ui.h"
#include "screens/framework/ui_transition.h"
#include "screens/level/blend_shape_complete_ui.h"
#include "screens/meta/advertising/special_level_ad_progression_ui.h"
#include "screens/meta/currency/currency_manager.h"
#include "screens/meta/currency/currency_multiplier.h"
#include "screens/meta/packs/challenges_level_pack_manager.h"
#include "screens/meta/packs/love_story_level_pack_manager.h"
#include "screens/meta/vip/reward_manager.h"
#include "screens/meta/vip/vip_reward_ui.h"
#include "screens/meta/vip/vip_store_panel.h"
#include "screens/selection/level_selection_ui.h"
#include "screens/store/pack_store_panels.h"
#include "screens/store/store_widgets.h"
#include "support/meta_test.h"

namespace quellor {
namespace {

using Ad = SpecialLevelAdUI::SpecialLevelAd;
using Names = std::vector<std::string>;

/// The shipped game, interstitials and all, played by touch alone. Only the save that it starts from is made by hand.
class Roads : public MetaTest {
protected:
    Roads() { player.hasty = true; }

    static int coins() { return CurrencyManager::Instance->count; }
    static ChallengesLevelPackManager& challenges() { return *ChallengesLevelPackManager::Instance; }
    static bool isStoreMarked() { return findComponent<StoreButton>()->exclamationMark->activeSelf(); }

    // The level index has to be in the settings before launch(), because the game takes its
    // starting level from there.
    void startAt(int levelIndex) {
        settings().setInt(GameManager::LEVEL_INDEX_KEY, levelIndex);
        launch();
    }

    /// Waits until videos are available, too.
    void launch() {
        boot();
        player.awaitLevel();
        player.wait(7);
    }

    void quitAndComeBack() {
        relaunch();
        launch();
    }

    template <class Screen>
    Ref<Screen> await() {
        // A screen can exist while a transition still covers it, so both conditions are needed
        // before touches can reach it. After 20 seconds the wait fails with the screen actually
        // found, which tells more than a null reference would.
        if (!player.waitUntil([] { return game().ui.as<Screen>() && !findComponent<UITransition>(); }, 20)) {
            throwError("Expected another screen than {}, at {}", game().ui->describe(), loaded());
        }
        Ref<Screen> screen = game().ui.as<Screen>();
        // Gives the new screen one more second before the caller reads or presses anything on it.
        player.wait(1);
        return screen;
    }

    /// Wins the level and leaves its completion screen, if it has one, with the plain reward.
    void winAndLeave() {
        player.winLevel();
        player.leaveCompletionScreen();
        settle();
    }

    /// Takes what the screen offers, a boost, a reward or a pack, as the playthrough does, and plays on to where it
    /// leads.
    void takeTheOffer() {
        // Offers are declined unless this is set, so it is cleared again at once. Left on, later
        // calls of goOn() would spend videos that the tests count.
        player.takeOffers = true;
        player.goOn();
        player.takeOffers = false;
    }

    /// Wins main-line levels, declining boosts, until the one at `carrier` is behind.
    void fillProgression(int carrier) {
        // The comma makes each pass win first and test afterwards. From level 5 with carrier 7,
        // the wins on 5 and 6 each bring a boost to decline, while the win on 7 moves the index to
        // 8 and ends the loop. The advertisement that follows is left to the caller.
        while (winAndLeave(), game().levelIndex <= carrier) {
            await<SpecialLevelAdProgressionUI>();
            press("NoThanks");
        }
    }

    /// A teaser's win leads elsewhere, and does not count towards the track.
    void winUntilTheTrackShows() {
        // Tries at most five wins, going on after each one that shows no track. If none shows it,
        // the await below fails with a description of the screen instead of looping on.
        for (int wins = 0; wins < 5 && (winAndLeave(), !game().ui.as<VIPRewardUI>()); ++wins) player.goOn();
        await<VIPRewardUI>();
    }

    /// Wins until the player is out of the pack, and lists what was won.
    Names playPack() {
        Names won;
        // The level is noted before it is won, so the list holds only levels inside the pack and
        // not where the last win led. The limit of 10 guards against a pack that never ends.
        while (game().isSpecialLevelLoaded() && won.size() < 10) {
            won.push_back(loaded());
            winAndLeave();
        }
        return won;
    }

    Ref<UIStore> openStore(std::string_view tab) {
        Ref<UIStore> store = player.openStore(tab);
        settle();
        return store;
    }

    /// For each tile: "x" when ticked, "-" otherwise.
    static std::string ticks(const Ref<Component>& panel) {
        std::string marks;
        for (const auto& tile : findAll<UIStoreButton>(panel))
            marks += tile->checkmarkImage->object().activeSelf() ? 'x' : '-';
        return marks;
    }
};

// The claim button is tapped twice, but the win's 50 coins are multiplied once and one video
// plays. The restart checks that the multiplied sum was saved and not paid again.
TEST_F(Roads, AVideoMultipliesAWinsCoinsOnce) {
    startAt(5);
    player.winLevel();
    const auto bar = await<BlendShapeCompleteUI>()->currencyMultiplier;
    for (int taps = 0; taps < 2; ++taps) tapOn(bar->claimButton);
    const int multiplier = bar->getCurrentMultiplier();
    await<SpecialLevelAdProgressionUI>();
    EXPECT_GE(multiplier, 2);
    EXPECT_EQ(coins(), 50 * multiplier);
    EXPECT_EQ(videosShown(), 1);

    quitAndComeBack();
    EXPECT_EQ(coins(), 50 * multiplier);
    EXPECT_EQ(loaded(), "Main 6");
}

TEST_F(Roads, TheFirstPassFillsTheVipTrackBetweenThePacksProgressions) {
    startAt(1);
    Names shown;
    // The bound on the level index ends the loop even if the track never fills, so the test then
    // fails instead of running on.
    while (!game().isSpecialLevelLoaded() && game().levelIndex <= game().maxLevelIndex) {
        // Read before the win, since winning moves the index on and the track has to be reported
        // against the level just won.
        const int index = game().levelIndex;
        winAndLeave();
        if (!game().ui.as<VIPRewardUI>()) {
            player.findWayBack();
            continue;
        }
        const RewardManager& rewards = *RewardManager::Instance;
        // Noted before the boost is taken. A win adds 10 and a boost 20, so the readings are 10,
        // then 30 + 10 = 40, 60 + 10 = 70 and 90 + 10 = 100. The last offer is the reward itself
        // and leads to VIP 1.
        shown.push_back(formatText("{} {}%", index, rewards.currentRewardPercentage));
        takeTheOffer();
    }
    EXPECT_EQ(loaded(), "VIP 1");
    EXPECT_EQ(shown, (Names{"3 10%", "4 40%", "8 70%", "11 100%"}));
}

TEST_F(Roads, TheVipTrackIsFilledClaimedAndPlayedToItsEnd) {
    startAt(25);
    for (int reward = 1; reward <= 3; ++reward) {
        // A win gives 10% and its boost 20%, so the fourth win fills the picture.
        for (int wins = 1; wins <= 4; ++wins) {
            winUntilTheTrackShows();
            // The reading comes before the boost of the current win: 10, 40, 70 and 100 for wins 1
            // to 4.
            ASSERT_FLOAT_EQ(RewardManager::Instance->currentRewardPercentage, 30.f * wins - 20);
            takeTheOffer();
        }
        // Taken before the reward level is won, to show that a VIP level neither pays coins nor
        // moves the main line.
        const int earned = coins(), levelIndex = game().levelIndex;
        EXPECT_EQ(loaded(), formatText("VIP {}", reward));
        winAndLeave();
        player.goOn();
        EXPECT_FALSE(game().isSpecialLevelLoaded());
        EXPECT_EQ(game().levelIndex, levelIndex);
        EXPECT_EQ(coins(), earned);
    }
    // Each of the three rewards costs three boosts and one claim, so 3 times 4 videos.
    EXPECT_EQ(videosShown(), 12);

    quitAndComeBack();
    EXPECT_FALSE(RewardManager::Instance->exclamationMark);
    EXPECT_TRUE(isStoreMarked()) << "the second pass has marked every pack as new";
    EXPECT_EQ(ticks(openStore("VipTab")->vipStorePanel), "xxx");
    press("Continue");
    EXPECT_EQ(loaded(), "VIP 3");
    EXPECT_EQ(videosShown(), 0);
}

// One pack's way from the first level of its progression to its last level. The name also forms
// the store tab's name, as in "PoleTab", and the suffix of the test's name, so it has to be a
// single plain word that no other row uses.
struct PackRoad {
    std::string name;
    int firstStep, carrier;
    Ad ad;
    Names levels;  ///< A teaser may have been the first.
};

// The test names are made from this output, so it prints the bare name and nothing that a test
// name cannot hold.
void PrintTo(const PackRoad& road, std::ostream* out) {
    *out << road.name;
}

class PackRoads : public Roads, public testing::WithParamInterface<PackRoad> {};

TEST_P(PackRoads, LeadFromTheProgressionThroughOneVideoToEveryLevel) {
    const PackRoad& road = GetParam();
    const std::string nextOnMainLine = formatText("Main {}", road.carrier + 1);
    // Both ends count: levels 5 to 7 are three wins, which pay 150 coins.
    const int mainLineWins = road.carrier - road.firstStep + 1;
    startAt(road.firstStep);
    fillProgression(road.carrier);
    EXPECT_EQ(await<SpecialLevelAdUI>()->specialLevelAd, road.ad);
    EXPECT_EQ(coins(), 50 * mainLineWins);
    takeTheOffer();
    EXPECT_EQ(playPack(), road.levels);
    EXPECT_EQ(videosShown(), 1);
    EXPECT_EQ(ticks(findComponent<SpecialLevelPackStorePanel>()), "xxxx");
    press("NoThanks");
    EXPECT_EQ(loaded(), nextOnMainLine);

    quitAndComeBack();
    EXPECT_EQ(loaded(), nextOnMainLine);
    EXPECT_EQ(coins(), 50 * mainLineWins) << "only the main line pays";
    EXPECT_FALSE(isStoreMarked());
    openStore(road.name + "Tab");
    const auto panel = findComponent<SpecialLevelPackStorePanel>();
    EXPECT_EQ(ticks(panel), "xxxx");
    // Starting from the first tile plays all four levels, even where a teaser had already taken
    // the first on the way here. As a replay it costs no video.
    doubleTap(panel->buttons[0]);
    EXPECT_EQ(playPack().size(), 4u);
    EXPECT_EQ(videosShown(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    , PackRoads,
    testing::Values(PackRoad{"Pole", 5, 7, Ad::PoleDancing, {"Pole 1", "Pole 2", "Pole 3", "Pole 4"}},
                    PackRoad{"Love", 12, 13, Ad::LovePoses, {"Love 2", "Love 3", "Love 4"}},
                    PackRoad{"Couple", 17, 18, Ad::CoupleDancing, {"Couple 2", "Couple 3", "Couple 4"}}),
    testing::PrintToStringParamName());

// The six prices add up to 2000. The save starts with 1900 and the wins on levels 20 and 21 pay 50
// each, so the last item takes the count to exactly 0.
TEST_F(Roads, TheStoryIsBoughtItemByItemAndPlayedToTheWedding) {
    settings().setInt(CurrencyManager::CURRENCY_COUNT_CONFIG, 1900);
    startAt(20);
    fillProgression(21);
    player.awaitLevel();
    int chapter = 0;
    for (const int price : {900, 150, 200, 200, 250, 300}) {
        ASSERT_EQ(loaded(), formatText("Story {}", ++chapter));
        const int before = coins();
        // The player buys the item with a double tap, whose second tap must not press the video's button that takes
        // the price's place.
        player.makeMove();
        settle();
        EXPECT_EQ(coins(), before - price);
        // A chapter's video comes after its item is bought, so at this point only the earlier
        // chapters have shown theirs.
        EXPECT_EQ(videosShown(), chapter - 1);
        winAndLeave();
    }
    player.findWayBack();
    EXPECT_EQ(loaded(), "Main 22");

    quitAndComeBack();
    EXPECT_EQ(coins(), 0) << "two wins made up the price of the six items, and chapters pay nothing";
    EXPECT_EQ(LoveStoryLevelPackManager::Instance->getHighestPurchasedIndex(), 5);
    press("Story");
    EXPECT_EQ(loaded(), "Story 6");
    press("NoThanks");
    EXPECT_EQ(loaded(), "Main 22");
}

// The video unlocks the whole challenge, so the five rounds after the first cost nothing more.
TEST_F(Roads, TheCrateChallengeIsUnlockedByVideoAndLastsSixRounds) {
    startAt(9);
    fillProgression(10);
    EXPECT_EQ(await<SpecialLevelAdUI>()->specialLevelAd, Ad::CrateChallenge);
    takeTheOffer();
    EXPECT_EQ(playPack(), (Names{"Crate 1", "Crate 2", "Crate 3", "Crate 4", "Crate 5", "Crate 6"}));
    EXPECT_EQ(videosShown(), 1);

    quitAndComeBack();
    EXPECT_EQ(loaded(), "Main 11");
    EXPECT_EQ(challenges().numberOfCompletedCrateLevels, 6);
    EXPECT_EQ(ticks(openStore("ChallengesTab")->challengesPanel), "x--");
}

// The pack lets the player out after two of three rounds. The third is reached from the store, and
// the count of 3 must survive the restart.
TEST_F(Roads, TheSquidChallengeIsFreeAndItsLastRoundWaitsInTheStore) {
    startAt(15);
    fillProgression(16);
    EXPECT_EQ(await<SpecialLevelAdUI>()->specialLevelAd, Ad::SquidChallenge);
    takeTheOffer();
    EXPECT_EQ(playPack(), (Names{"Squid 1", "Squid 2"}));
    openStore("ChallengesTab");
    press("Continue");
    EXPECT_EQ(playPack(), Names{"Squid 3"});
    EXPECT_EQ(videosShown(), 0);

    quitAndComeBack();
    EXPECT_EQ(loaded(), "Main 17");
    EXPECT_EQ(challenges().numberOfCompletedSquidLevels, 3);
    EXPECT_EQ(ticks(openStore("ChallengesTab")->challengesPanel), "-x-");
}

// The teaser counts as the first photo round, so the pack goes on with Photo 2. Once both are done
// it starts over, and the count keeps growing: 1 from the teaser, 1 here and 2 from the store make
// 4.
TEST_F(Roads, ThePhotoShootGoesOnFromItsTeaserAndThenCycles) {
    startAt(22);
    fillProgression(23);
    EXPECT_EQ(await<SpecialLevelAdUI>()->specialLevelAd, Ad::WeddingPhotoShoot);
    takeTheOffer();
    EXPECT_EQ(playPack(), Names{"Photo 2"});
    EXPECT_EQ(videosShown(), 1);

    quitAndComeBack();
    EXPECT_EQ(ticks(openStore("ChallengesTab")->challengesPanel), "--x");
    // A single tap puts the photo shoot in focus; a second would play it.
    tap(Player::reachableButton("Photo")->rectTransform().screenCenter());
    settle();
    press("Continue");
    EXPECT_EQ(playPack(), (Names{"Photo 1", "Photo 2"}));
    EXPECT_EQ(challenges().numberOfCompletedWeddingPhotoShotLevels, 4);
    EXPECT_EQ(videosShown(), 0);
    EXPECT_EQ(loaded(), "Main 24");
}

// Declining leaves a mark on the store, where the same video unlocks the challenge. Leaving from
// the completion screen of the first round must still count that round, clear the mark and return
// to the main line.
TEST_F(Roads, ADeclinedChallengeIsUnlockedFromTheStoreAndLeftHalfway) {
    startAt(10);
    fillProgression(10);
    await<SpecialLevelAdUI>();
    press("NoThanks");
    EXPECT_TRUE(isStoreMarked());
    press("Store");
    press("Continue");
    EXPECT_EQ(videosShown(), 1);
    player.winLevel();
    doubleTap(find<Button>(await<BlendShapeCompleteUI>()->exitButtonPanel));
    EXPECT_EQ(loaded(), "Main 11");
    EXPECT_FALSE(isStoreMarked());
    EXPECT_EQ(challenges().numberOfCompletedCrateLevels, 1);
}

TEST_F(Roads, AnOldLevelIsWonAgainWithoutMovingTheMainLineOrPaying) {
    startAt(9);
    openStore("VipTab");
    press("Levels");
    player.wait(1);
    // The list starts at level 1, so index 5 is level 6.
    doubleTap(findComponents<LevelSelectionButton>()[5]);
    EXPECT_EQ(loaded(), "Main 6");
    winAndLeave();
    player.goOn();
    EXPECT_EQ(game().levelIndex, 9);

    quitAndComeBack();
    EXPECT_EQ(loaded(), "Main 9");
    EXPECT_EQ(coins(), 0);
}

TEST_F(Roads, EveryStoreTabAndTheSettingsOpenAndClose) {
    startAt(9);
    const Ref<UIStore> store = openStore("VipTab");
    // VipTab comes last because the store is opened on it. Pressing it first would change nothing
    // and prove little.
    const std::pair<const char*, Ref<UIStorePanel>> tabs[] = {{"PoleTab", store->poleDancingStorePanel},
                                                              {"LoveTab", store->lovePosesStorePanel},
                                                              {"CoupleTab", store->coupleDancingStorePanel},
                                                              {"ChallengesTab", store->challengesPanel},
                                                              {"VipTab", store->vipStorePanel}};
    for (const auto& [tab, panel] : tabs) {
        press(tab);
        // Exactly one panel may be found after each press, which shows that the previous one was
        // closed as well.
        EXPECT_THAT(findComponents<UIStorePanel>(), testing::ElementsAre(panel)) << tab;
    }
    press("NoThanks");
    EXPECT_EQ(loaded(), "Main 9");

    press("Settings");
    EXPECT_EQ(findComponents<SettingsDialogUI>().count(), 1);
    press("Continue");
    EXPECT_FALSE(findComponent<SettingsDialogUI>());
    // A win after the dialog closes shows that the level takes touches again.
    player.winLevel();
}

}  // namespace
}  // namespace quellor
