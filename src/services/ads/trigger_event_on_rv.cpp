/*
 * showRv either requests a rewarded video or, for a story video already watched, passes without
 * one. Both ways end in the same two handlers, which record the grant and the close. Depending on
 * waitForRv, success follows the grant at once or needs both events.
 */
#include "services/ads/trigger_event_on_rv.h"

#include "game/switches/feature_flags.h"
#include "game/util/persistence_utils.h"
#include "screens/meta/packs/love_story_level_pack_manager.h"
#include "services/audio/audio_manager.h"

namespace quellor {

COMPONENT(TriggerEventOnRv, Component,
          FIELDS(successHandler, closedHandler, adPlacement, buttonForAdNotFoundFeedback, playHappyVoice, optionalId),
          ACTIONS(showRv, handleSucccess, handleClosed));

void TriggerEventOnRv::showRv() {
    // Cleared for each request, so that one component can be used again and again.
    closed = rewarded = succeeded = false;
    if (!optionalId.empty() && LoveStoryLevelPackManager::Instance->shouldAvoidDupliateStoryRv() && wasRvWatched()) {
        start(doPassWithoutVideo());
    } else {
        StravonAdManager::Instance->showRewardAd(adPlacement, {this, &TriggerEventOnRv::handleSucccess},
                                                 {this, &TriggerEventOnRv::handleClosed}, buttonForAdNotFoundFeedback);
    }
}

Routine TriggerEventOnRv::doPassWithoutVideo() {
    StravonAdManager& ads = *StravonAdManager::Instance;
    if (!flags().storyLevelSelectionLessAds && ads.shouldShowAdOnNavigationExitClick()) ads.showInterstitialAd(false);
    co_await nextFrame();
    // Same order as a grant followed by a close, so with waitForRv set, success comes from
    // handleClosed.
    handleSucccess();
    handleClosed();
}

bool TriggerEventOnRv::wasRvWatched() const {
    if (FeatureFlags::Instance && flags().storyLevelSelection && LoveStoryLevelPackManager::Instance->isLastLevel())
        return true;
    return !optionalId.empty() && PersistenceUtils::getBool(watchedKey(), false);
}

void TriggerEventOnRv::handleSucccess() {
    rewarded = true;
    // Without waiting, the grant alone is enough. With it, a grant before the close is only
    // remembered and handleClosed finishes; a grant after the close succeeds here.
    if (!flags().waitForRv) {
        succeed();
        if (flags().fixDuplicatedStoryRv || flags().storyLevelSelection) markWatched();
    } else if (closed || flags().fixRv || flags().useMockAds) {
        // In those two modes the grant comes once the ad is gone, and no close follows it.
        succeed();
    }
}

void TriggerEventOnRv::handleClosed() {
    closed = true;
    closedHandler();
    if (flags().waitForRv && rewarded) succeed();
}

void TriggerEventOnRv::succeed() {
    // Both handlers can get here in one request, and the exchange lets only the first run the
    // success handler.
    if (std::exchange(succeeded, true)) return;
    successHandler();
    if (playHappyVoice) AudioManager::Instance->playHappyVoice();
}

void TriggerEventOnRv::markWatched() const {
    if (optionalId.empty()) return;
    PersistenceUtils::setBool(watchedKey(), true);
    settings().flush();
}

}  // namespace quellor
