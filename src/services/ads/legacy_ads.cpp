/*
 * After a seven-second wait, the manager adds one interstitial and one reward component to its own
 * object and gives them the Android unit ids.
 */
#include "services/ads/legacy_ads.h"

#include "game/flow/game_manager.h"

namespace quellor {

COMPONENT(Ad, Component);
COMPONENT(LegacyAdNetworkManager, Component);
COMPONENT(InterstitialAd, Component, FIELDS(adUnitId, delayBetweenAds));
COMPONENT(RewardAd, Component, FIELDS(adUnitId, delayBetweenAds));
COMPONENT(AdManager, Component,
          FIELDS(delayBeforeAllowingFirstInterstitial, androidInterstitialAdUnitId, androidRewardAdUnitId,
                 androidBannerAdUnitId, iosInterstitialAdUnitId, iosRewardAdUnitId, iosBannerAdUnitId),
          ACTIONS(showBannerAd, showInterstitialAd, showRewardAd, OnLevelComplete, OnLevelFailed, OnLevelSkipped,
                  OnRewardEarned));

void AdManager::OnStart() {
    callAfter(7, [this] { preloadAds(); });
    startTimestamp = Time::now();
}

void AdManager::preloadAds() {
    interstitialAd = object().add<InterstitialAd>();
    interstitialAd->adUnitId = androidInterstitialAdUnitId;
    rewardAd = object().add<RewardAd>();
    rewardAd->adUnitId = androidRewardAdUnitId;
}

bool AdManager::isGameJustStarted() const {
    // Either test is enough: with the delay at its default of 0, level indexes 0 to 2 still answer
    // true and index 3 answers false. The elapsed time counts from OnStart.
    return Time::now() - startTimestamp < delayBeforeAllowingFirstInterstitial || GameManager::Instance->levelIndex < 3;
}

}  // namespace quellor
