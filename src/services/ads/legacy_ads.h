/*
 * The show calls and level events here have empty bodies or answer false, so a caller takes its
 * path for no ad shown.
 */
#pragma once

#include "game/prelude.h"

/// The ad components of earlier versions. Scenes that carry them still load, but they show nothing.
namespace quellor {

class Ad : public Component {};
class LegacyAdNetworkManager : public Component {};

class InterstitialAd : public Component {
public:
    std::string adUnitId;
    float delayBetweenAds = 20;
};

class RewardAd : public Component {
public:
    std::string adUnitId;
    float delayBetweenAds = 20;
};

class AdManager : public Component {
public:
    static inline Ref<AdManager> Instance;

    float delayBeforeAllowingFirstInterstitial = 0;
    std::string androidInterstitialAdUnitId, androidRewardAdUnitId, androidBannerAdUnitId;
    std::string iosInterstitialAdUnitId, iosRewardAdUnitId, iosBannerAdUnitId;
    // Game time read in OnStart, from which isGameJustStarted measures the delay.
    float startTimestamp = 0;
    // Both stay empty until preloadAds runs, seven seconds after OnStart.
    Ref<InterstitialAd> interstitialAd;
    Ref<RewardAd> rewardAd;

    void showBannerAd() {}
    bool showInterstitialAd() { return false; }
    bool showRewardAd() { return false; }
    bool OnLevelComplete() { return false; }
    bool OnLevelFailed() { return false; }
    bool OnLevelSkipped() { return false; }
    bool OnRewardEarned() { return false; }
    bool isGameJustStarted() const;

protected:
    // A manager created later replaces the earlier one here.
    void OnCreate() override { Instance = this; }
    void OnStart() override;

private:
    void preloadAds();
};

}  // namespace quellor
