#pragma once

#include "device/audio_ads.h"
#include "game/prelude.h"

namespace quellor {

/// The unit over the audio-ad SDK: a logo on the current screen that plays sound while the game goes on.
class StravonAudioAd : public Component {
public:
    device::AudioAdType adtype = device::AudioAdType::Logo;
    float delayBetweenAds = 30;  ///< The life of its locks.
    int startAtLevel = 6;        ///< Only main-line levels above it have audio ads.
    bool adAvailable = false;
    std::shared_ptr<device::AudioAdUnit> pendingAdUnit, displayedAdUnit;

    /// True when an ad was set up for the current screen; it shows as soon as one is available.
    bool Show(bool ignoreAdLock);
    void stop();
    bool isReady() const;
    bool isLocked() const;
    void addLock(float duration);

protected:
    void OnStart() override;
    void OnUpdate() override { tryShowPending(); }

private:
    void createAdUnit(const Ref<device::AdUnitAnchor>& anchor);
    bool tryShowPending();
    void addLock();
    void handleShown();
    void handleClosed();
};

}  // namespace quellor
