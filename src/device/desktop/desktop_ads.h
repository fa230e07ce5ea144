#pragma once

#include "device/ads.h"
#include "device/desktop/ad_placeholder.h"
#include "device/desktop/profile.h"

namespace device {

/// Plays placeholders for ads, one at a time. The banner takes no room at all.
class DesktopAds : public Ads {
public:
    void loadInterstitial() override;
    bool isInterstitialReady() const override;
    void showInterstitial(const std::string& placement) override;
    void loadRewardedVideo() override;
    bool isRewardedVideoAvailable() const override;
    void showRewardedVideo(const std::string& placement) override;
    void loadBanner() override;
    void destroyBanner() override;
    void validateIntegration() override;

    // The publisher's videos are the same ones.
    bool hasRewardedVideo() const;
    void playRewardedVideo();

    bool isShowing() const { return showing.has_value(); }
    void OnPhase(engine::Phase phase) override;

private:
    struct Showing {
        AdEvents* events;
        AdOutcome outcome;
        float length;  ///< Real seconds, as is the next.
        float closeAfter;
        bool owesReward;
        std::optional<AdPlaceholder> placeholder;  ///< From the frame in which it opens.
    };

    void play(AdEvents& events, AdOutcome outcome, float length);
    void open();
    void close();

    bool interstitialLoaded = false;
    std::optional<Showing> showing;
    int openedFrame = 0;
};

DesktopAds& desktopAds();

}  // namespace device
