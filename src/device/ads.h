#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/scene/run.h"

namespace device {

/// What becomes of one kind of full-screen ad. A listener goes when its component does.
struct AdEvents {
    engine::Event<> loaded;                 ///< One is available.
    engine::Event<std::string> loadFailed;  ///< With the error's text, as is the next.
    engine::Event<std::string> showFailed;
    engine::Event<> opened;
    engine::Event<> clicked;
    engine::Event<> rewarded;  ///< Videos only, before `closed`.
    engine::Event<> closed;
};

/// The ad-mediation SDK.
class Ads : public engine::Service {
public:
    AdEvents interstitial;
    AdEvents rewardedVideo;

    virtual void loadInterstitial() = 0;
    virtual bool isInterstitialReady() const = 0;
    virtual void showInterstitial(const std::string& placement) = 0;

    virtual void loadRewardedVideo() = 0;
    virtual bool isRewardedVideoAvailable() const = 0;
    virtual void showRewardedVideo(const std::string& placement) = 0;

    /// At the bottom of the screen, in the size that suits it.
    virtual void loadBanner() = 0;
    virtual void destroyBanner() = 0;
    virtual void validateIntegration() = 0;
};

Ads& ads();

}  // namespace device
