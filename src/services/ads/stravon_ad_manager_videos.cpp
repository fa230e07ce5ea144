/*
 * A request for a rewarded video goes to a mock panel, to the reward unit or straight to the
 * closed listener. For placements outside the stories, the closed listener can be wrapped so that
 * each close adds to a stored count. When that count reaches its limit, the longer pause after
 * rewarded videos is switched off and the changed flags are saved.
 */
#include "device/ads.h"
#include "engine/storage/settings.h"
#include "game/switches/feature_flags.h"
#include "services/ads/ad_widgets.h"
#include "services/ads/full_screen_ad_units.h"
#include "services/ads/stravon_ad_manager.h"

namespace quellor {
namespace {

using Placement = StravonAdManager::RewardAdPlacement;

constexpr float MOCK_AD_SECONDS = 2;

bool countsTowardsLimit(Placement placement) {
    // A limit below 1 means nothing is counted, which is also the state doCountNonStoryRv leaves
    // behind.
    const bool limited = FeatureFlags::Instance && flags().noAdAfterRv && flags().noAdAfterRvLimit >= 1;
    return limited && placement != Placement::GemStory && placement != Placement::LoveStory;
}

}  // namespace

ENUM(StravonAdManager::RewardAdPlacement, VIPLevel, VIPProgression, LoveLevel, PoleDancingLevel, SkipLevel, GemMiniGame,
     GemStory, LoveStory, Challenge, CoupleDancing);

std::string StravonAdManager::getPlacementName(RewardAdPlacement placement) {
    static const std::map<Placement, const char*> NAMES = {
        {Placement::VIPLevel, specialLevelPlacementName_VIPLevel},
        {Placement::VIPProgression, specialLevelPlacementName_VIPProgression},
        {Placement::LoveLevel, specialLevelPlacementName_LoveLevel},
        {Placement::PoleDancingLevel, specialLevelPlacementName_PoleLevel},
        {Placement::SkipLevel, skipLevelPlacementName},
        {Placement::GemMiniGame, gemMiniGamePlacementName},
        {Placement::GemStory, gemStoryPlacementName},
        {Placement::LoveStory, specialLevelPlacementName_LoveStory},
        {Placement::Challenge, specialLevelPlacementName_Challenge},
        {Placement::CoupleDancing, specialLevelPlacementName_Dancing}};
    // A placement missing from the table gets the fallback name instead of the exception that at
    // would throw.
    return NAMES.contains(placement) ? NAMES.at(placement) : fallbackPlacementName;
}

bool StravonAdManager::isRewardedVideoAvailable() const {
    return flags().useMockAds || device::ads().isRewardedVideoAvailable();
}

void StravonAdManager::showRewardAd(RewardAdPlacement placement, Callback<> grantedListener, Callback<> closedListener,
                                    Ref<Transform> touchedTransform) {
    // Filled in before the wrapping below, because the wrapper calls it without a check.
    if (!closedListener) closedListener = {this, [] { logInfo("Dummy closed listener called"); }};
    if (countsTowardsLimit(placement)) closedListener = countingCloses(closedListener);

    if (flags().useMockAds) {
        showMockAd("Reward Ad", grantedListener, false);
    } else if (!rewardAd || rewardAd->isRewardAdCurrentlyPending()) {
        // With no unit, or with a video still pending, the request ends at once so that the caller
        // isn't left waiting.
        closedListener();
    } else if (rewardAd->Show(getPlacementName(placement), grantedListener, closedListener)) {
        lastAdTimestamp = Time::now();
    } else if (touchedTransform && adNotReadyFeedback) {
        instantiate(adNotReadyFeedback, touchedTransform);
    }
}

Callback<> StravonAdManager::countingCloses(Callback<> closedListener) {
    return {this, [this, closedListener = std::move(closedListener)] {
                // The caller's listener runs first, and the counting starts only after it returns.
                closedListener();
                start(doCountNonStoryRv());
            }};
}

Routine StravonAdManager::doCountNonStoryRv() {
    co_await nextFrame();
    const int count = settings().getInt(NUMBER_OF_SHOWN_NON_STORY_RVS_CONFIG_KEY) + 1;
    settings().setInt(NUMBER_OF_SHOWN_NON_STORY_RVS_CONFIG_KEY, count);
    // With a limit of 3, the first two closes only store 1 and 2. The third goes on to restore the
    // normal gap and clear the flag.
    if (count < flags().noAdAfterRvLimit) {
        settings().flush();
        co_return;
    }
    // Takes back the longer delay that PreloadAds set for noAdAfterRv.
    if (rewardAd) rewardAd->delayBetweenAds = ABcooldown;
    flags().noAdAfterRv = false;
    flags().noAdAfterRvLimit = 0;
    flags().saveState();
}

bool StravonAdManager::showMockAd(const std::string& title, Callback<> callback, bool interstitial) {
    if (!uiMockAdPrefab) return false;
    // Only a mock interstitial respects the locks; a mock rewarded video opens in spite of them.
    if (interstitial && isLocked()) {
        logInfo("Preventing mock ad from showing");
        return false;
    }
    logInfo("Showing mock ad {}", title);
    const Ref<MockAdUI> panel = instantiate(uiMockAdPrefab);
    panel->title = title;
    start(doCloseMockAd(panel, std::move(callback)));
    return true;
}

Routine StravonAdManager::doCloseMockAd(Ref<MockAdUI> panel, Callback<> callback) {
    co_await seconds(MOCK_AD_SECONDS);
    // The panel may have gone during the two seconds, but the callback runs either way.
    if (panel) panel->hideAndDestroy();
    callback();
}

}  // namespace quellor
