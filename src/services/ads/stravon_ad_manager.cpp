/*
 * Six seconds after start, and once the publisher is ready, the manager adds its ad units, reads
 * their timing from the remote configuration and starts its background routines. Requests then
 * pass through isGameJustStarted before they reach a unit. The units report back through
 * handleAdShown and handleAdHidden, which stop audio ads, add audio locks and count closed ads.
 * That count is stored in the settings and can request an audio ad for the next level load.
 */
#include "services/ads/stravon_ad_manager.h"

#include "device/device.h"
#include "engine/storage/settings.h"
#include "game/flow/game_manager.h"
#include "game/helpers/time_scale.h"
#include "game/switches/feature_flags.h"
#include "game/util/transform_utils.h"
#include "posing/touch/input_manager.h"
#include "screens/meta/packs/challenges_level_pack_manager.h"
#include "screens/meta/packs/love_story_level_pack_manager.h"
#include "services/ads/ad_locks.h"
#include "services/ads/ad_widgets.h"
#include "services/ads/full_screen_ad_units.h"
#include "services/ads/no_touch_triggers.h"
#include "services/ads/stravon_audio_ad.h"

namespace quellor {
namespace {

// The count is saved under this key, so another name would start it again from the settings'
// default.
constexpr auto SINCE_LAST_AUDIO_AD_KEY = "numberOfInterstitialsShownSinceLastAudioAd";
constexpr float START_UP_SECONDS = 6;
constexpr float START_UP_RETRY_SECONDS = 3;
constexpr float FIRST_LEVEL_BANNER_SECONDS = 7;
constexpr float CONNECTIVITY_CHECK_SECONDS = 5;
constexpr float NO_TOUCH_CHECK_SECONDS = 1.5f;
constexpr float NO_TOUCH_AD_GAP_SECONDS = 15;
constexpr float EXIT_AD_GAP_SECONDS = 40;
constexpr int FIRST_LEVEL_WITH_NO_TOUCH_TRIGGER = 4;

bool isStoryLevel(const Ref<Level>& level) {
    return level && level->specialLevelPackManager.as<LoveStoryLevelPackManager>();
}

}  // namespace

ENUM(StravonAdManager::AdType, Interstitial, Rv, Audio);
COMPONENT(StravonAdManager, Component,
          FIELDS(uiMockAdPrefab, timeScaleRescueCanvasPrefab, adNotReadyFeedback, requireAdWhenNavigatingToNextLevel,
                 videoIconSprite, vidrelIconSprite, videoButtonSprite, vidrelButtonSprite, videoButtonSprite2,
                 vidrelButtonSprite2),
          ACTIONS(showInterstitialAd, showAudioAd, stopAudioAd, addAudioAdLock, forceInterstitialAdCooldown));
RESET_EACH_RUN(StravonAdManager::defaultABcooldown);

void StravonAdManager::OnCreate() {
    Instance = this;
    // Replaces the 20 of the declaration. ABcooldown was initialised before this runs, so the new
    // value reaches it only through readRemoteConfiguration.
    defaultABcooldown = 25;
}

void StravonAdManager::OnStart() {
    callAfter(START_UP_SECONDS, [this] { PreloadAds(); });
    startTimestamp = Time::now();
    numberOfInterstitialsShownSinceLastAudioAd = settings().getInt(SINCE_LAST_AUDIO_AD_KEY);
}

// Repeats until the publisher is ready: after a failed try at second 6 come tries at 9, 12 and so
// on. The units stay empty during that time, so the other methods must check them before use.
void StravonAdManager::PreloadAds() {
    if (!device::publisher().isReady()) return callAfter(START_UP_RETRY_SECONDS, [this] { PreloadAds(); });
    // The units must exist before the configuration is read, because that step writes their delays
    // without checking for empty references.
    addUnits();
    readRemoteConfiguration();
    start(doLoadBanner());
    start(monitorConnectivity());

    // These overrides must follow readRemoteConfiguration, which would otherwise replace them with
    // ABcooldown. When both flags are set, the second line wins and the delay is 40.
    if (flags().delay30AfterRV) rewardAd->delayBetweenAds = 30;
    if (flags().noAdAfterRv) rewardAd->delayBetweenAds = 40;
    // A delay of 1 or less turns idle ads off. The other flag hands the job to TriggerAdOnNoTouch,
    // so the two ways don't run together.
    if (flags().adDelayWhenNoTouch > 1 && !flags().adDelayWhenNoTouchTriggerAtLevelStartAndEnd)
        start(monitorNoTouch(flags().adDelayWhenNoTouch));
}

void StravonAdManager::addUnits() {
    interstitialAd = object().add<StravonInterstitialAd>();
    interstitialAd->placementName = endLevelPlacementName;
    rewardAd = object().add<StravonRewardAd>();
    // Leaving audioAd empty is what turns audio ads off: the audio methods below test it first.
    if (!FeatureFlags::Instance || !flags().audioAds) return;
    audioAd = object().add<StravonAudioAd>();
    audioAd->startAtLevel = flags().audioAdsStartLevel;
}

void StravonAdManager::readRemoteConfiguration() {
    ABcooldown = static_cast<float>(device::publisher().configValue("InterstitialsTimer", defaultABcooldown));
    ABlevel = static_cast<float>(device::publisher().configValue("InterstitialsLevels", defaultABLevel));
    logInfo("Stravon ABcooldown: {}", ABcooldown);
    logInfo("Stravon ABlevel: {}", ABlevel);
    // One configured number sets the wait before the first interstitial and the gaps of both
    // full-screen units.
    delayBeforeAllowingFirstInterstitial = interstitialAd->delayBetweenAds = rewardAd->delayBetweenAds = ABcooldown;
}

void StravonAdManager::forceInterstitialAdCooldown(int cooldown) {
    // Keeping the value as the default lets it survive a call made before PreloadAds:
    // readRemoteConfiguration falls back to it unless the remote configuration has its own value.
    // The reward unit's gap is left as it is.
    defaultABcooldown = cooldown;
    delayBeforeAllowingFirstInterstitial = ABcooldown = static_cast<float>(cooldown);
    if (interstitialAd) interstitialAd->delayBetweenAds = ABcooldown;
}

Routine StravonAdManager::doLoadBanner() {
    if (GameManager::Instance->levelIndex == 1) co_await seconds(FIRST_LEVEL_BANNER_SECONDS);
    device::ads().loadBanner();
}

Routine StravonAdManager::monitorConnectivity() {
    while (true) {
        co_await seconds(CONNECTIVITY_CHECK_SECONDS);
        // The exchange stores the present state and yields the one from five seconds before, so
        // both ticks can be compared.
        const bool wasOnline = std::exchange(wasInternetReachableLastTick, !isOffline());
        if (wasInternetReachableLastTick) continue;
        logInfo("Error. Check internet connection!");
        GameManager& game = *GameManager::Instance;
        // A single offline tick is tolerated; the second in a row opens the screen, and so does
        // each one after it while the phone stays offline. With ABlevel at 4, level 4 is still
        // exempt and level 5 is not.
        if (wasOnline || !flags().wifiRequired || static_cast<float>(game.levelIndex) <= ABlevel) continue;
        if (!ChallengesLevelPackManager::Instance->isChallengeLevelLoaded()) game.showInternetRequiredUI();
    }
}

bool StravonAdManager::isGameJustStarted() const {
    const bool tooSoon = Time::now() - startTimestamp < delayBeforeAllowingFirstInterstitial;
    // The flag lifts only the waiting time. The level and publisher checks below still apply.
    if (tooSoon && !flags().allowAdImmediatelyAfterLaunch) return true;
    // With ABlevel at 4, levels up to 3 answer true and level 4 can have ads.
    return ABlevel > static_cast<float>(GameManager::Instance->levelIndex) || !device::publisher().isReady();
}

bool StravonAdManager::isLocked() const {
    return static_cast<bool>(find<AdLock>(transform()));
}

bool StravonAdManager::isLockedByRv() const {
    return std::ranges::any_of(findAll<AdLock>(transform()), [](const Ref<AdLock>& lock) { return lock->isRv; });
}

bool StravonAdManager::isOffline() const {
    return !device::phone().isOnline();
}

bool StravonAdManager::showInterstitialAd(bool ignoreAdLock) {
    // The demand is used up by the attempt itself, whether or not an ad shows.
    requireAdWhenNavigatingToNextLevel = false;
    bool shown = false;
    guarded("Error while showing interstitial ad", [&] { shown = tryInterstitial(ignoreAdLock); });
    // Only a shown ad moves the timestamp, so a refused attempt doesn't restart the gaps measured
    // from it.
    if (shown) lastAdTimestamp = Time::now();
    return shown;
}

bool StravonAdManager::tryInterstitial(bool ignoreAdLock) {
    if (isGameJustStarted()) {
        logInfo("Avoiding showing an ad because the game has just started");
        return false;
    }
    if (flags().useMockAds) return showMockAd("Interstitial Ad", {}, true);
    return interstitialAd && interstitialAd->Show(ignoreAdLock);
}

bool StravonAdManager::handleLevelLoaded() {
    if (showInterstitialAd(false)) return true;
    // With no interstitial on this load, an audio ad is requested instead; shouldShowAdOnLevelLoad
    // reports the request until an audio ad is set up or stopped.
    if (FeatureFlags::Instance && flags().audioAdAtCooldown) showAudioAdOnNextLevelLoad = true;
    return false;
}

bool StravonAdManager::shouldShowAdOnNavigationExitClick() const {
    // With the last ad at second 100, an exit at 140 is still too early and one at 141 qualifies.
    // Without an earlier ad the timestamp is 0, so the gap counts from the start of the clock.
    return requireAdWhenNavigatingToNextLevel || Time::now() - lastAdTimestamp > EXIT_AD_GAP_SECONDS;
}

Routine StravonAdManager::monitorNoTouch(float delay) {
    const Ref<TouchTimestampMonitor> touches = object().add<TouchTimestampMonitor>();
    while (!flags().adDelayWhenNoTouchTriggerAtLevelStartAndEnd) {
        co_await seconds(NO_TOUCH_CHECK_SECONDS);
        const bool idle = Time::now() - touches->lastTouchTimestamp > delay;
        // The first test means that idle ads only follow an earlier full-screen ad and never come
        // first in a session.
        const bool due = lastAdTimestamp > 0 && Time::now() - lastAdTimestamp > NO_TOUCH_AD_GAP_SECONDS;
        if (!idle || !due || isLocked() || isStoryLevel(GameManager::Instance->level)) continue;
        showInterstitialAd(false);
        logInfo("Showing ad due to no touch for at least {}", delay);
    }
}

void StravonAdManager::registerTriggerAdOnNoTouch(bool avoidAtLevelInitialization) {
    start(doRegisterTriggerAdOnNoTouch(avoidAtLevelInitialization));
}

Routine StravonAdManager::doRegisterTriggerAdOnNoTouch(bool avoidAtLevelInitialization) {
    co_await nextFrame();
    if (!FeatureFlags::Instance || flags().adDelayWhenNoTouch <= 1) co_return;
    if (!flags().adDelayWhenNoTouchTriggerAtLevelStartAndEnd) co_return;
    const Ref<Level> level = GameManager::Instance->level;
    // The level is read after the frame's wait, so it is the one current at that moment. Its own
    // index is tested: 3 gets no trigger, 4 does.
    if (!level || isStoryLevel(level) || level->levelIndex < FIRST_LEVEL_WITH_NO_TOUCH_TRIGGER) co_return;
    if (avoidAtLevelInitialization && level->get<LevelWithLongInitialization>()) co_return;
    // The trigger goes on the level's object, not on the manager's, so it belongs to that level
    // alone.
    if (!isLockedByRv() && !isGameJustStarted()) level->object().add<TriggerAdOnNoTouch>();
}

bool StravonAdManager::showAudioAd() {
    if (isGameJustStarted()) {
        logInfo("Avoiding showing an audio ad because the game has just started");
        return false;
    }
    // Show also answers true when a unit was set up but has no ad available yet. The request and
    // the count are therefore cleared at set-up, not when the ad is first seen.
    if (!audioAd || !flags().audioAds || !audioAd->Show(false)) return false;
    showAudioAdOnNextLevelLoad = false;
    setNumberOfInterstitialsShownSinceLastAudioAd(0);
    return true;
}

void StravonAdManager::stopAudioAd() {
    // Dropping the request too keeps a stopped ad from coming back at the next level load.
    showAudioAdOnNextLevelLoad = false;
    if (audioAd) audioAd->stop();
}

void StravonAdManager::addAudioAdLock(float duration) {
    guard([&] {
        if (!audioAd || !flags().audioAds) return;
        logInfo("Delaying audio ad because important level was unlocked");
        audioAd->addLock(duration);
    });
}

bool StravonAdManager::isAudioAdReady() const {
    return audioAd && audioAd->adAvailable;
}

void StravonAdManager::setNumberOfInterstitialsShownSinceLastAudioAd(int value) {
    // Without an audio unit neither the field nor the stored count moves.
    if (!audioAd) return;
    numberOfInterstitialsShownSinceLastAudioAd = value;
    settings().setInt(SINCE_LAST_AUDIO_AD_KEY, value);
    settings().flush();
    // With audioAdsIntrCount at 3, the third closed full-screen ad since the last audio ad raises
    // the request.
    if (FeatureFlags::Instance && flags().audioAdAfterInterstitial && value >= flags().audioAdsIntrCount)
        showAudioAdOnNextLevelLoad = true;
}

void StravonAdManager::handleAdShown(AdType type) {
    // The audio unit reports here as well, and stopping audio ads for it would close the very ad
    // that has just appeared.
    if (type != AdType::Audio) {
        stopAudioAd();
        isAdCurrentlyDisplayed = true;
    }
    if (flags().androidHaptics && flags().hapticsDefinitionIndex >= 0) guard([] { device::haptics().stopAll(); });
}

void StravonAdManager::handleAdHidden(AdType type) {
    // An audio ad that a full-screen one stopped reports its close while that one is up.
    if (type == AdType::Audio) return;
    stopAudioAd();
    // Locks are separate components and don't add up. After a rewarded video with the flag set,
    // locks of 3 and 25 seconds run side by side, and the longer one decides.
    addAudioAdLock(flags().audioAdAfterInterstitial ? 3 : 6);
    if (type == AdType::Rv && flags().audioAdAfterInterstitial) addAudioAdLock(25);
    isAdCurrentlyDisplayed = false;
    // Rewarded videos count here and in the stored number too, since only audio ads returned
    // early.
    ++numberOfInterstitialsShownSinceGameStart;
    // This has to follow stopAudioAd, which clears the request that reaching the limit may raise
    // here.
    setNumberOfInterstitialsShownSinceLastAudioAd(numberOfInterstitialsShownSinceLastAudioAd + 1);
}

void StravonAdManager::createTimeScaleRescueCanvas() {
    if (timeScaleRescueCanvasPrefab) instantiate(timeScaleRescueCanvasPrefab);
}

}  // namespace quellor
