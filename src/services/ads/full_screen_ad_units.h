#pragma once

#include "game/prelude.h"

/// The two units over the mediation SDK. Each keeps an ad loaded, stops the game clock while it is open, and leaves a
/// lock behind. Whether one may show is for `StravonAdManager` to say.
namespace quellor {

class StravonInterstitialAd : public Component {
public:
    float delayBetweenAds = 20;  ///< The life of its locks.
    int retryAttempt = 0;        ///< Failed loads in a row.
    std::string placementName;

    void InitializeInterstitialAds();
    /// True when the SDK was asked to show one.
    bool Show(bool ignoreAdLock);
    bool isLocked() const;

protected:
    void OnStart() override { InitializeInterstitialAds(); }

private:
    void addLock();
    void handleLoaded();
    void handleLoadFailed(const std::string& error);
    void handleShowFailed(const std::string& error);
    void handleOpened();
    void handleClosed();
};

/// Also carries the requester's listeners through a show, and grants rewards that the SDK failed to report.
class StravonRewardAd : public Component {
public:
    std::string adUnitId;
    float delayBetweenAds = 20;  ///< The life of its locks.
    Callback<> rewardGrantedListener, adClosedListener;
    bool didNotifyRvOpen = false, didNotifyRvClosed = false, didNotifyRvGranted = false;
    float timeAdShown = 0;

    void InitializeRewardedAds();
    /// True when the SDK was asked to show one; otherwise `closedListener` has run.
    bool Show(const std::string& placementName, Callback<> grantedListener, Callback<> closedListener);
    bool isRewardAdCurrentlyPending() const;

protected:
    void OnStart() override { InitializeRewardedAds(); }

private:
    void addLock();
    void handleOpened();
    void handleRewarded();
    void handleClosed();
    void handleShowFailed(const std::string& error);
    void rescueFailedShow(const std::string& error);
    void rescueReward();
    void evaluateRvState(bool forceCallback);
    void invokeOnce(Callback<>& listener);
    Routine doReportError(std::string message);
};

}  // namespace quellor
