/*
 * Drives the ad manager through simulated ad units and checks when interstitials, rewarded videos,
 * audio ads and the offline screen appear, and what they leave behind. Tests boot through the
 * fixture, move time on, and then read the manager's answers, the recorded device calls and the
 * time scale. A full screen ad stops the clock by setting that scale to 0, so many tests end by
 * checking that it is 1 again. Outcomes are chosen through device configuration, usually just
 * before the request that should meet them.
 */
#include "device/device.h"
#include "device/simulation.h"
#include "engine/audio/audio.h"
#include "engine/localization/localization.h"
#include "engine/storage/settings.h"
#include "game/helpers/time_scale.h"
#include "game/util/transform_utils.h"
#include "screens/level/ui_gameplay.h"
#include "screens/meta/currency/currency_manager.h"
#include "screens/meta/currency/currency_widgets.h"
#include "services/ads/ad_widgets.h"
#include "services/ads/audio_ad_widgets.h"
#include "services/ads/stravon_audio_ad.h"
#include "services/ads/trigger_event_on_rv.h"
#include "services/audio/audio_manager.h"
#include "services/offline/internet_required_ui.h"
#include "support/game_test.h"

namespace quellor {
namespace {

using testing::ElementsAre;
using Placement = StravonAdManager::RewardAdPlacement;

// Keeps the order and number of video callbacks in one string, so a repeated, missing or swapped
// callback shows up in a plain comparison.
class AdsTest : public GameTest {
protected:
    /// Boots on a main-line level, and plays until the ad units are up.
    void bootAt(
        int levelIndex, const std::function<void()>& setSwitches = [] {}) {
        settings().setInt(GameManager::LEVEL_INDEX_KEY, levelIndex);
        bootToGameScene();
        // The switches are set once the game scene is there but before the flow starts, so that
        // the ad manager begins with them.
        setSwitches();
        bootWith(std::vector<std::string>(8, "flow/a"));
        playTo(6.5f);
    }
    /// Seconds since the ad manager started.
    void playTo(float time) { advance(ads().startTimestamp + time - Time::now()); }
    void tapInterstitialAway() {
        step(5);
        EXPECT_EQ(Time::scale(), 0);
        tap({100, 500});
        step(2);
        EXPECT_EQ(Time::scale(), 1);
    }
    void requestVideo(Placement placement = Placement::SkipLevel) {
        // Both callbacks are tied to the game object as their listener. The trailing spaces keep
        // successive entries apart, as in "closed granted ".
        ads().showRewardAd(placement, {game(), [this] { heard += "granted "; }},
                           {game(), [this] { heard += "closed "; }}, game().ui->transform());
    }

    static StravonAdManager& ads() { return *StravonAdManager::Instance; }
    // Counts the calls recorded since they were last cleared, not just those of the latest step.
    static size_t interstitials() { return device::calls("ads.showInterstitial End_Level_Winnings").size(); }

    std::string heard;
};

TEST_F(AdsTest, InterstitialsWaitForTheLaunchDelayTheLevelGateAndTheCoolDownFromTheClose) {
    bootAt(4);
    playTo(24.5f);
    ads().requireAdWhenNavigatingToNextLevel = true;
    EXPECT_FALSE(ads().handleLevelLoaded());
    // A refused request is dropped rather than kept for the next level.
    EXPECT_FALSE(ads().requireAdWhenNavigatingToNextLevel);
    playTo(25.5f);
    // By now the 25 second launch delay is over, so only the level gate can refuse: 3 is too low,
    // 4 is enough.
    game().levelIndex = 3;
    EXPECT_FALSE(ads().showInterstitialAd(true));
    game().levelIndex = 4;

    // Closing the ad brings the sound back, which must not undo the player's own mute. The volume
    // check below depends on this.
    AudioManager::Instance->setMuted(true);
    ASSERT_TRUE(ads().handleLevelLoaded());
    EXPECT_TRUE(ads().isAdCurrentlyDisplayed);
    tapInterstitialAway();
    EXPECT_FALSE(ads().isAdCurrentlyDisplayed);
    EXPECT_FALSE(findComponent<TimeScaleRescueCanvas>());
    EXPECT_EQ(audio().volume, 0);

    // The cool down is about 25 seconds: 24.5 is refused, and one second more is accepted.
    advance(24.5f);
    EXPECT_FALSE(ads().handleLevelLoaded());
    advance(1);
    EXPECT_TRUE(ads().handleLevelLoaded());
    EXPECT_EQ(interstitials(), 2u);
}

TEST_F(AdsTest, StartUpWaitsForThePublisherAndFailedLoadsBackOff) {
    device::configure("{publisher: {ready: false, values: {InterstitialsTimer: 40}}, ads: {interstitial: NoFill}}");
    bootAt(2);
    requestVideo();
    // With the publisher not ready the request is closed at once, without the feedback for a
    // missing video.
    EXPECT_EQ(heard, "closed ");
    EXPECT_FALSE(findComponent<AdNotReadyFeedback>());

    device::configure("publisher: {ready: true}");
    // Clearing the calls first makes the next load the only one that can end the wait. The limit
    // of 40 seconds leaves room for the longest expected gap of 32.
    const auto secondsToNextLoad = [&] {
        device::clearCalls();
        const float from = Time::now();
        playUntil([] { return !device::calls("ads.loadInterstitial").empty(); }, 40);
        return Time::now() - from;
    };
    EXPECT_NEAR(secondsToNextLoad(), 2.5f, 0.1f);
    EXPECT_EQ(ads().getABcooldown(), 40);
    // Each failed load doubles the wait, from 2 up to 32 seconds, where it stays.
    for (const float wait : {2, 4, 8, 16, 32, 32}) EXPECT_NEAR(secondsToNextLoad(), wait, 0.1f);
}

TEST_F(AdsTest, AnIdlePlayerGetsAnInterstitialOnlyAfterTheFirstOneAndNeverWhileTouching) {
    bootAt(5, [] { flags().adDelayWhenNoTouch = 10; });
    // Far more than ten idle seconds have passed, but no first interstitial has been shown, so
    // idleness alone brings none.
    playTo(45);
    EXPECT_EQ(interstitials(), 0u);
    ASSERT_TRUE(ads().handleLevelLoaded());
    tapInterstitialAway();
    advance(22);
    // This touch restarts the idle count. At the next check 31.5 seconds have passed since the
    // close, so the cool down no longer holds the ad back, only the 9.5 idle seconds do. Another
    // 2.5 seconds make 12, past the limit of 10.
    tap({270, 480});
    advance(9.5f);
    EXPECT_EQ(interstitials(), 1u);
    advance(2.5f);
    EXPECT_EQ(interstitials(), 2u);
}

TEST_F(AdsTest, ALevelsTriggerFiresOnceAfterALongPauseDespiteTheLock) {
    bootAt(5, [] {
        flags().adDelayWhenNoTouch = 30;
        flags().adDelayWhenNoTouchTriggerAtLevelStartAndEnd = flags().triggerAdAppResume = true;
    });
    playTo(26);
    ASSERT_TRUE(ads().handleLevelLoaded());
    tapInterstitialAway();
    // Registered after the first interstitial is closed, so the count starts at 1 in the table
    // below.
    ads().registerTriggerAdOnNoTouch(true);
    step(3);
    // Ten seconds away is too short and forty is enough. The second absence of forty adds nothing,
    // because the trigger has already been spent.
    for (const auto& [away, shown] : {std::pair(10, 1u), {40, 2u}, {40, 2u}}) {
        run->setPaused(true);
        device::advanceClock(std::chrono::seconds(away));
        run->setPaused(false);
        advance(6);
        EXPECT_EQ(interstitials(), shown) << away;
    }
}

TEST_F(AdsTest, EveryOutcomeOfAVideoIsHeardOnceAndLeavesTheClockRunning) {
    struct Case {
        std::string outcome;
        bool fixRv;
        const char* expected;
    };
    bootAt(1);
    // With fixRv a video watched to the end reports only the grant, while without it the close
    // follows. All the failing outcomes report a single close in either mode.
    for (const Case& video : {Case{"Plays", false, "granted closed "},
                              {"Plays", true, "granted "},
                              {"ClosedEarly", false, "closed "},
                              {"ClosedEarly", true, "closed "},
                              {"ShowFails", false, "closed "},
                              {"NoFill", false, "closed "},
                              {"LoadFails", true, "closed "}}) {
        SCOPED_TRACE(video.outcome);
        device::configure("ads: {rewarded: " + video.outcome + "}");
        flags().fixRv = video.fixRv;
        heard.clear();
        requestVideo();
        // The feedback is compared with what the manager says is available at this moment, not
        // with the outcome's name, since a failure can also come after a video was available.
        EXPECT_EQ(static_cast<bool>(findComponent<AdNotReadyFeedback>()), !ads().isRewardedVideoAvailable());
        advance(1);
        if (video.outcome == "NoFill") saveShot("ads_not_ready");
        advance(3);
        EXPECT_EQ(heard, video.expected);
        EXPECT_EQ(Time::scale(), 1);
        EXPECT_FALSE(ads().isAdCurrentlyDisplayed);
        EXPECT_FALSE(findComponent<AdNotReadyFeedback>());
    }
    // One error event for the whole table: the other outcomes, including an early close, must not
    // be reported as errors.
    EXPECT_THAT(device::calls("analytics.errorEvent Error"), ElementsAre(testing::HasSubstr("TheAdError The ad")));
}

TEST_F(AdsTest, ALateRewardIsGrantedOnceAndAVideoThatNeverClosesLeavesAWayBack) {
    device::configure("ads: {rewarded: RewardsLate}");
    bootAt(1);
    requestVideo();
    requestVideo();
    // The second request is turned down at once and must not replace the callbacks of the first,
    // which are still heard later.
    EXPECT_EQ(heard, "closed ") << "the second request comes while the first is pending";
    advance(3);
    // Here the close arrives before the reward, and the reward still counts.
    EXPECT_EQ(heard, "closed closed granted ");
    // Raises the reward event again by hand. The grant has been handed out, so nothing more may be
    // heard.
    device::ads().rewardedVideo.rewarded();
    EXPECT_EQ(heard, "closed closed granted ");

    device::configure("ads: {rewarded: NeverCloses}");
    requestVideo();
    advance(4);
    // An assertion that stops the test, because without a halted clock there would be no rescue
    // button to tap.
    ASSERT_EQ(Time::scale(), 0);
    saveShot("ads_rescue");
    tapOn(find<Button>(findComponent<TimeScaleRescueCanvas>()));
    step(2);
    EXPECT_EQ(Time::scale(), 1);
    EXPECT_FALSE(findComponent<TimeScaleRescueCanvas>());
}

TEST_F(AdsTest, AVideoThatFailsLateCountsAsWatchedAndAGoneListenerIsHarmless) {
    bootAt(1);
    const Ref<Object> screen = createObject("Screen");
    // Either callback would fail the test. Their listener is destroyed while the video is running,
    // and the clock must still be released.
    ads().showRewardAd(Placement::VIPLevel, {screen, [] { FAIL(); }}, {screen, [] { FAIL(); }});
    destroy(screen);
    advance(3);
    EXPECT_EQ(Time::scale(), 1);

    device::configure("ads: {rewardedSeconds: 100}");
    requestVideo(static_cast<Placement>(12));
    step(3);
    // Puts the clock back while the 100 second video is still up, so that the failure below
    // arrives late. It is then reported as TheAdErrorRescued and the player gets the reward.
    Time::setScale(1);
    advance(6);
    device::ads().rewardedVideo.showFailed("Lost");
    step(2);
    EXPECT_EQ(heard, "granted closed ");
    EXPECT_THAT(device::calls("analytics.errorEvent Error"), ElementsAre(testing::EndsWith("TheAdErrorRescued Lost")));
    EXPECT_THAT(device::calls("ads.showRewardedVideo").back(), testing::EndsWith("Special_level"));
}

TEST_F(AdsTest, TheNonStoryLimitIsSavedEvenBeforeTheUnitsExist) {
    // Stops short of the 6.5 seconds that bootAt plays, so the requests come before the ad units
    // are up.
    bootWith({"flow/a"});
    flags().noAdAfterRv = true;
    flags().noAdAfterRvLimit = 2;
    // GemStory does not use up the limit of 2. If it did, the switch would already be off when the
    // third pass checks it. SkipLevel and Challenge use it up.
    for (const Placement placement : {Placement::GemStory, Placement::SkipLevel, Placement::Challenge}) {
        EXPECT_TRUE(flags().noAdAfterRv);
        requestVideo(placement);
        step(2);
    }
    EXPECT_FALSE(flags().noAdAfterRv);
    // The default of -1 tells a saved 0 from a value that was never written.
    EXPECT_EQ(settings().getInt(FeatureFlags::AB_NO_AD_AFTER_RV, -1), 0);
}

TEST_F(AdsTest, AWaitingTriggerSucceedsOncePerWatchedVideoInEveryMode) {
    bootAt(1, [] { flags().waitForRv = true; });
    const auto trigger = spawn<TriggerEventOnRv>("components: [TriggerEventOnRv: {enabled: false}]");
    int successes = 0;
    // A success heard while the clock is stopped adds 100, so an expected 1 proves both the number
    // of calls and that time was running again.
    trigger->successHandler.add(trigger, [&] { successes += Time::scale() == 1 ? 1 : 100; });
    const auto watch = [&] {
        trigger->showRv();
        advance(6);
        // Returns the count and resets it, so each watch is judged alone.
        return std::exchange(successes, 0);
    };
    EXPECT_EQ(watch(), 1);
    // Watching again must still give 1. A handler left over from the first watch would make it 2.
    EXPECT_EQ(watch(), 1);
    device::configure("ads: {rewarded: ClosedEarly}");
    EXPECT_EQ(watch(), 0);
    device::configure("ads: {rewarded: Plays}");
    flags().fixRv = true;
    EXPECT_EQ(watch(), 1);
    flags().fixRv = false;
    flags().useMockAds = true;
    EXPECT_EQ(watch(), 1);
}

TEST_F(AdsTest, AMockInterstitialThatALockRefusesDoesNotCount) {
    // Without the second switch the launch delay would refuse an ad this early, at 6.5 seconds.
    bootAt(4, [] { flags().useMockAds = flags().allowAdImmediatelyAfterLaunch = true; });
    ASSERT_TRUE(ads().showInterstitialAd(false));
    const float shownAt = ads().lastAdTimestamp;
    advance(1);
    EXPECT_EQ(findComponent<MockAdUI>()->text->text, "Interstitial Ad 0");
    saveShot("ads_mock");
    advance(2);
    EXPECT_FALSE(ads().showInterstitialAd(false));
    // The refused attempt must not move the timestamp, or it would lengthen the cool down for the
    // next real ad.
    EXPECT_EQ(ads().lastAdTimestamp, shownAt);
    EXPECT_FALSE(findComponent<MockAdUI>());
}

// Boots on level 7 with audio ads on. They are initialized after their switch is set and before
// the flow starts.
class AudioAdsTest : public AdsTest {
protected:
    void SetUp() override {
        bootAt(7, [] {
            flags().audioAds = flags().allowAdImmediatelyAfterLaunch = flags().audioAdAfterInterstitial = true;
            flags().InitializeAudioAds();
        });
    }
};

TEST_F(AudioAdsTest, OneWaitsUntilAvailableAndGivesWayToAVideo) {
    device::configure("audioAds: {available: false}");
    // The request is accepted although nothing is available yet. The ad unit appears only once the
    // device offers one.
    ASSERT_TRUE(ads().showAudioAd());
    step(5);
    EXPECT_FALSE(ads().audioAd->displayedAdUnit);
    device::configure("audioAds: {available: true}");
    step(5);
    EXPECT_TRUE(ads().audioAd->displayedAdUnit);
    // An audio ad does not count as a displayed ad, since play goes on beneath it, but it does
    // block a second audio ad.
    EXPECT_FALSE(ads().isAdCurrentlyDisplayed);
    EXPECT_FALSE(ads().showAudioAd());

    requestVideo();
    advance(1);
    // The video removes the audio ad rather than playing over it.
    EXPECT_FALSE(ads().audioAd->displayedAdUnit);
    EXPECT_TRUE(ads().isAdCurrentlyDisplayed);
    advance(2);
    EXPECT_EQ(settings().getInt("numberOfInterstitialsShownSinceLastAudioAd"), 2);
    EXPECT_TRUE(ads().shouldShowAdOnLevelLoad());
    // Makes 25 seconds since the video was requested, still too early for another audio ad. Four
    // more are enough.
    advance(22);
    EXPECT_FALSE(ads().showAudioAd());
    advance(4);
    EXPECT_TRUE(ads().showAudioAd());
}

TEST_F(AudioAdsTest, TheButtonPaysCoinByCoinUntilItGoes) {
    const auto hud = findComponent<UIGameplay>();
    const auto offer =
        find<StaticAudioAdButton>(instantiate(require<Object>("screens/ads/audio_ad_button"), hud->transform()));
    const int coins = CurrencyManager::Instance->getCurrencyCount();
    advance(1);
    saveShot("ads_audio_offer");
    tapOn(offer->button);
    advance(1.9f);
    saveShot("ads_audio_paying");
    EXPECT_TRUE(offer->currencyPanel->object().activeSelf());
    // Switching the button off in the middle of the payout ends it. The three seconds that follow
    // would reveal any coins still being paid, and the currency panel has to go as well.
    offer->object().setActive(false);
    advance(3);
    EXPECT_EQ(CurrencyManager::Instance->getCurrencyCount(), coins + 4);
    EXPECT_FALSE(offer->currencyPanel->object().activeSelf());
}

TEST_F(AdsTest, TheOfflineScreenComesAtTheSecondFailedCheckAndGoesWithTheConnection) {
    bootAt(5, [] { flags().wifiRequired = true; });
    device::configure("reachability: NotReachable");
    // The connection was lost at 6.5 seconds, and one failed check is not enough to interrupt
    // play.
    playTo(15.5f);
    EXPECT_FALSE(findComponent<InternetRequiredUI>());
    playTo(27);
    // Later checks keep failing too, so this also makes sure that the screens do not pile up.
    ASSERT_EQ(findComponents<InternetRequiredUI>().count(), 1);
    EXPECT_TRUE(InternetRequiredUI::isInternetRequiredUiDisplayed);
    device::configure("reachability: MobileData");
    advance(1);
    EXPECT_FALSE(findComponent<InternetRequiredUI>());
    EXPECT_FALSE(InternetRequiredUI::isInternetRequiredUiDisplayed);
}

TEST_F(AdsTest, TheOfflineScreenCanLeadToTheCrateChallengeAndStaysAwayThere) {
    device::configure("reachability: NotReachable");
    bootAt(5, [] { flags().wifiRequired = flags().offlineChallenge = true; });
    playTo(20);
    saveShot("offline_en");
    localization().selectLocale("es");
    saveShot("offline_es");
    tapOn(findComponent<InternetRequiredUI>()->offlineChallengeButton);
    advance(8);
    EXPECT_EQ(game().getSpecialLevelPackName(), "Crate");
    // The device is still offline, so the screen stays away because of the challenge and not
    // because of a connection.
    EXPECT_FALSE(findComponent<InternetRequiredUI>());
}

}  // namespace
}  // namespace quellor
