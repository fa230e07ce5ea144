/*
 * Connects interstitials and rewarded videos to the ads SDK through its events. Each component
 * subscribes and requests a first load at start; Show checks readiness, tells the manager, calls
 * the SDK and adds a lock, and the close event restores the clock, requests the next load and
 * tells the manager that the ad is hidden. The rewarded unit also keeps two listeners, a start
 * time and three flags between Show and the events. With `fixRv` on, the flags choose which
 * listener a reward or close runs; with it off, those events call the listeners directly.
 */
#include "services/ads/full_screen_ad_units.h"

#include "device/device.h"
#include "game/switches/feature_flags.h"
#include "game/util/transform_utils.h"
#include "services/ads/ad_locks.h"
#include "services/ads/stravon_ad_manager.h"

namespace quellor {
namespace {

using AdType = StravonAdManager::AdType;

constexpr int MAX_BACKOFF_EXPONENT = 5;
constexpr float PENDING_SECONDS = 3;
// After this long, a video that closed or failed without a reward counts as watched.
constexpr float RESCUE_AT_CLOSE_SECONDS = 25;
constexpr float RESCUE_AT_FAILURE_SECONDS = 5;

void stopGameClock() {
    Time::setScale(0);
    StravonAdManager::Instance->createTimeScaleRescueCanvas();
}

/// Tells the manager and then the SDK. A request that the SDK throws at leaves no ad to wait for.
template <class Request>
void requestShow(AdType type, Request request) {
    StravonAdManager::Instance->handleAdShown(type);
    try {
        request();
    } catch (...) {
        // The rethrow also skips the addLock in Show, so a request that threw gets no lock there.
        StravonAdManager::Instance->isAdCurrentlyDisplayed = false;
        throw;
    }
}

void loadVideo() {
    logInfo("InterstitialAd -> (Reward) LoadRewardedAd");
    device::ads().loadRewardedVideo();
}

bool isVideoAvailable() {
    bool available = false;
    // A completed publisher() query is final even when it says no; ads() is asked when `fixRv` is
    // off or the guarded call returns false.
    if (flags().fixRv && guarded("", [&] { available = device::publisher().isRewardedVideoAvailable(); }))
        return available;
    return device::ads().isRewardedVideoAvailable();
}

void showVideo(const std::string& placementName) {
    if (flags().fixRv && guarded("", [&] { device::publisher().showRewardedVideo(placementName); })) return;
    device::ads().showRewardedVideo(placementName);
}

}  // namespace

COMPONENT(StravonInterstitialAd, Component, FIELDS(delayBetweenAds, placementName));
COMPONENT(StravonRewardAd, Component, FIELDS(adUnitId, delayBetweenAds));

void StravonInterstitialAd::InitializeInterstitialAds() {
    device::AdEvents& events = device::ads().interstitial;
    events.loaded.add(this, &StravonInterstitialAd::handleLoaded);
    events.loadFailed.add(this, &StravonInterstitialAd::handleLoadFailed);
    events.showFailed.add(this, &StravonInterstitialAd::handleShowFailed);
    events.opened.add(this, &StravonInterstitialAd::handleOpened);
    events.closed.add(this, &StravonInterstitialAd::handleClosed);
    device::ads().loadInterstitial();
}

bool StravonInterstitialAd::Show(bool ignoreAdLock) {
    if (!device::ads().isInterstitialReady()) {
        logInfo("InterstitialAd -> Can't show ad - it's not ready");
        device::ads().loadInterstitial();
        return false;
    }
    // The ready check came first, so `ignoreAdLock` gets past a lock but not past a missing ad.
    if (isLocked() && !ignoreAdLock) {
        logInfo("InterstitialAd -> Preventing Ad from showing due to lock");
        return false;
    }
    logInfo("InterstitialAd -> Showing ad");
    requestShow(AdType::Interstitial, [this] { device::ads().showInterstitial(placementName); });
    // handleClosed adds another lock. Each one expires on its own timer, and isLocked holds while
    // one remains.
    addLock();
    return true;
}

bool StravonInterstitialAd::isLocked() const {
    // `isRv` isn't looked at, so a rewarded video's lock counts as well if it is where the search
    // reaches.
    return static_cast<bool>(find<AdLock>(transform()));
}

void StravonInterstitialAd::addLock() {
    logInfo("InterstitialAd -> Adding Ad lock for delay: {}", delayBetweenAds);
    AdLock::addTo(object(), delayBetweenAds, false);
}

void StravonInterstitialAd::handleLoaded() {
    logInfo("InterstitialAd -> OnInterstitialLoadedEvent");
    retryAttempt = 0;
}

void StravonInterstitialAd::handleLoadFailed(const std::string&) {
    logInfo("InterstitialAd -> OnInterstitialFailedEvent");
    // Waits 2, 4, 8, 16 and then 32 seconds: the count is raised before the shift, and the cap
    // keeps the sixth and later failures at 32. handleLoaded sets the count back to 0.
    const int delay = 1 << std::min(MAX_BACKOFF_EXPONENT, ++retryAttempt);
    callAfter(static_cast<float>(delay), [] { device::ads().loadInterstitial(); });
}

void StravonInterstitialAd::handleShowFailed(const std::string&) {
    logInfo("InterstitialAd -> InterstitialFailedToDisplayEvent");
    device::ads().loadInterstitial();
    StravonAdManager::Instance->handleAdHidden(AdType::Interstitial);
}

void StravonInterstitialAd::handleOpened() {
    logInfo("InterstitialAd -> OnInterstitialOpenedEvent");
    stopGameClock();
}

void StravonInterstitialAd::handleClosed() {
    Time::setScale(1);
    logInfo("InterstitialAd -> OnInterstitialDismissedEvent");
    device::ads().loadInterstitial();
    addLock();
    StravonAdManager::Instance->handleAdHidden(AdType::Interstitial);
}

void StravonRewardAd::InitializeRewardedAds() {
    device::AdEvents& events = device::ads().rewardedVideo;
    events.loaded.add(this, [] { logInfo("InterstitialAd -> (Reward) OnRewardedAdLoadedEvent"); });
    events.loadFailed.add(this, [](const std::string&) { logInfo("RewardAd -> OnRewardedAdLoadFailedEvent"); });
    events.showFailed.add(this, &StravonRewardAd::handleShowFailed);
    events.opened.add(this, &StravonRewardAd::handleOpened);
    events.rewarded.add(this, &StravonRewardAd::handleRewarded);
    events.closed.add(this, &StravonRewardAd::handleClosed);
    loadVideo();
}

bool StravonRewardAd::Show(const std::string& placementName, Callback<> grantedListener, Callback<> closedListener) {
    if (!isVideoAvailable()) {
        logInfo("InterstitialAd -> (Reward) Can't show ad - it's not ready");
        loadVideo();
        // Runs the argument itself; listeners stored by an earlier show stay as they are.
        closedListener();
        return false;
    }
    rewardGrantedListener = std::move(grantedListener);
    adClosedListener = std::move(closedListener);
    timeAdShown = Time::now();
    logInfo("InterstitialAd -> (Reward) Showing ad for placement {}", placementName);
    // Cleared before the request, because a grant flag left from an earlier show would make the
    // next close pay a reward.
    didNotifyRvOpen = didNotifyRvClosed = didNotifyRvGranted = false;
    requestShow(AdType::Rv, [&] { showVideo(placementName); });
    addLock();
    return true;
}

bool StravonRewardAd::isRewardAdCurrentlyPending() const {
    return rewardGrantedListener && adClosedListener && Time::now() - timeAdShown < PENDING_SECONDS;
}

void StravonRewardAd::addLock() {
    logInfo("InterstitialAd -> (Reward) Adding Ad lock for delay: {}", delayBetweenAds);
    AdLock::addTo(object(), delayBetweenAds, true);
}

void StravonRewardAd::handleOpened() {
    didNotifyRvOpen = true;
    stopGameClock();
}

void StravonRewardAd::handleRewarded() {
    logInfo("InterstitialAd -> (Reward) OnRewardedAdReceivedRewardEvent");
    addLock();
    if (flags().fixRv) {
        didNotifyRvGranted = true;
        // When the reward comes before the close, the close flag is still unset, so nothing runs
        // yet and the close pays out. If the close came first, its listener has already run, and
        // the late reward completes the three flags and is paid here.
        evaluateRvState(false);
    } else {
        invokeOnce(rewardGrantedListener);
    }
    StravonAdManager::Instance->handleAdHidden(AdType::Rv);
}

void StravonRewardAd::handleClosed() {
    Time::setScale(1);
    logInfo("InterstitialAd -> (Reward) OnRewardedAdDismissedEvent");
    addLock();
    loadVideo();
    if (flags().fixRv) {
        didNotifyRvClosed = true;
        evaluateRvState(true);
    } else {
        // A reward already granted has emptied its listener, so it isn't paid twice. A close at 30
        // seconds without a reward runs both listeners, one at 20 just the closed one.
        if (Time::now() - timeAdShown > RESCUE_AT_CLOSE_SECONDS && rewardGrantedListener) rescueReward();
        invokeOnce(adClosedListener);
    }
    StravonAdManager::Instance->handleAdHidden(AdType::Rv);
}

void StravonRewardAd::handleShowFailed(const std::string& error) {
    logInfo("InterstitialAd -> (Reward) OnRewardedAdFailedToDisplayEvent {}", error);
    loadVideo();
    if (adClosedListener) {
        rescueFailedShow(error);
    } else {
        logInfo("adClosedListener is null");
    }
    StravonAdManager::Instance->handleAdHidden(AdType::Rv);
}

void StravonRewardAd::rescueFailedShow(const std::string& error) {
    const float elapsed = Time::now() - timeAdShown;
    logInfo("InterstitialAd -> (Reward) Attempting to rescue. Dt: {}", elapsed);
    // A failure 7 seconds after the request grants the reward and reports TheAdErrorRescued; one
    // at 2 seconds just reports TheAdError. The closed listener runs in both cases.
    const bool watched = elapsed > RESCUE_AT_FAILURE_SECONDS;
    if (watched) rescueReward();
    start(doReportError((watched ? "TheAdErrorRescued " : "TheAdError ") + error));
    invokeOnce(adClosedListener);
}

void StravonRewardAd::rescueReward() {
    if (!rewardGrantedListener) return logInfo("rewardGrantedListener is null");
    invokeOnce(rewardGrantedListener);
    logInfo("Rescuing reward grant");
}

void StravonRewardAd::evaluateRvState(bool forceCallback) {
    const bool complete = didNotifyRvOpen && didNotifyRvClosed && didNotifyRvGranted;
    // One listener is chosen, not both: a forced close with a grant runs the reward listener and
    // leaves `adClosedListener` uncalled.
    if (forceCallback || complete) invokeOnce(didNotifyRvGranted ? rewardGrantedListener : adClosedListener);
}

void StravonRewardAd::invokeOnce(Callback<>& listener) {
    // The member is emptied before the call, so a repeated event can't run the listener twice, and
    // a new Show made from inside it can store fresh listeners that survive.
    guard(std::exchange(listener, nullptr));
}

// Takes the message by value because the coroutine outlives the caller's temporary string while it
// waits a frame.
Routine StravonRewardAd::doReportError(std::string message) {
    co_await nextFrame();
    device::analytics().errorEvent(device::Severity::Error, message);
}

}  // namespace quellor
