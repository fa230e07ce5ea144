/*
 * Show creates a unit on the current screen's anchor and keeps it pending until an ad is
 * available, which OnUpdate checks every frame. The unit then moves from pending to displayed, and
 * its events are passed on to the manager. Locks added on showing and on closing keep the next
 * request away for a while.
 */
#include "services/ads/stravon_audio_ad.h"

#include "game/flow/game_manager.h"
#include "game/switches/feature_flags.h"
#include "game/util/transform_utils.h"
#include "services/ads/ad_locks.h"
#include "services/ads/ad_unit_anchor_provider.h"
#include "services/ads/stravon_ad_manager.h"

namespace quellor {
namespace {

constexpr float CLOSE_BUTTON_SECONDS = 7;

Ref<AdUnitAnchor> anchorOfCurrentScreen() {
    const auto screen = GameManager::Instance->ui.as<AdUnitAnchorProvider>();
    // Without a screen that offers an anchor and allows audio ads now, the empty result makes Show
    // answer false.
    return screen && screen->canShowAudioAd() ? screen->getAdUnitAnchor() : Ref<AdUnitAnchor>();
}

}  // namespace

COMPONENT(StravonAudioAd, Component, FIELDS(delayBetweenAds, startAtLevel));

void StravonAudioAd::OnStart() {
    if (flags().audioAdAfterInterstitial) delayBetweenAds = 15;
}

bool StravonAudioAd::Show(bool ignoreAdLock) {
    if (!ignoreAdLock && isLocked()) {
        logInfo("AudioAd -> Preventing Ad from showing due to lock");
        return false;
    }
    const Ref<AdUnitAnchor> anchor = isReady() ? anchorOfCurrentScreen() : Ref<AdUnitAnchor>();
    if (!anchor) return false;
    createAdUnit(anchor);
    // A failed first try is no error: the unit stays pending and OnUpdate tries again.
    if (!tryShowPending()) logInfo("AudioAd -> Ad not available");
    return true;
}

void StravonAudioAd::createAdUnit(const Ref<AdUnitAnchor>& anchor) {
    logInfo("AudioAd -> Creating ad unit");
    pendingAdUnit = device::audioAds().createUnit(adtype);
    pendingAdUnit->linkLogo(anchor);
    pendingAdUnit->setCloseButton(CLOSE_BUTTON_SECONDS);
    pendingAdUnit->availabilityChanged.add(this, [this](bool available) { adAvailable = available; });
    pendingAdUnit->shown.add(this, &StravonAudioAd::handleShown);
    pendingAdUnit->closed.add(this, &StravonAudioAd::handleClosed);
}

bool StravonAudioAd::tryShowPending() {
    if (!pendingAdUnit || !pendingAdUnit->isAvailable()) return false;
    logInfo("AudioAd -> Showing ad");
    displayedAdUnit = std::exchange(pendingAdUnit, nullptr);
    displayedAdUnit->show();
    // Further locks follow in handleShown and handleClosed. The one added on closing makes the gap
    // count from the end of the ad and not from its beginning.
    addLock();
    return true;
}

void StravonAudioAd::stop() {
    guarded("Error closing audio ad", [this] {
        // The member is emptied before close runs, while the temporary pointer keeps the unit
        // alive until the call returns, even if handleClosed clears both members meanwhile.
        if (displayedAdUnit) std::exchange(displayedAdUnit, nullptr)->close();
        if (pendingAdUnit) std::exchange(pendingAdUnit, nullptr)->close();
    });
}

bool StravonAudioAd::isReady() const {
    // The comparison is strict: with startAtLevel at 6, level 7 is the first with audio ads.
    return device::audioAds().isInitialized() && startAtLevel < GameManager::Instance->levelIndex;
}

bool StravonAudioAd::isLocked() const {
    return static_cast<bool>(find<AudioAdLock>(transform()));
}

void StravonAudioAd::addLock() {
    logInfo("AudioAd -> Adding Ad lock for delay: {}", delayBetweenAds);
    object().add<AudioAdLock>()->life = delayBetweenAds;
}

void StravonAudioAd::addLock(float duration) {
    logInfo("AudioAd -> Force adding Ad lock for delay: {}", duration);
    object().add<AudioAdLock>()->life = duration;
}

void StravonAudioAd::handleShown() {
    pendingAdUnit = nullptr;
    addLock();
    StravonAdManager::Instance->handleAdShown(StravonAdManager::AdType::Audio);
}

void StravonAudioAd::handleClosed() {
    displayedAdUnit = pendingAdUnit = nullptr;
    addLock();
    StravonAdManager::Instance->handleAdHidden(StravonAdManager::AdType::Audio);
}

}  // namespace quellor
