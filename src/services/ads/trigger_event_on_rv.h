#pragma once

#include "services/ads/stravon_ad_manager.h"

namespace quellor {

/// Asks for a rewarded video whenever it is enabled, and turns the outcome into two events.
class TriggerEventOnRv : public Component {
public:
    Event<> successHandler, closedHandler;
    StravonAdManager::RewardAdPlacement adPlacement = StravonAdManager::RewardAdPlacement::VIPLevel;
    Ref<Transform> buttonForAdNotFoundFeedback;
    bool playHappyVoice = false;
    std::string optionalId;  ///< With one, it remembers that its video was watched.
    bool closed = false;
    bool rewarded = false;

    void showRv();
    bool wasRvWatched() const;
    void handleSucccess();
    void handleClosed();

protected:
    void OnEnable() override { showRv(); }

private:
    Routine doPassWithoutVideo();
    void succeed();
    void markWatched() const;
    std::string watchedKey() const { return optionalId + "TriggerEventOnRv"; }

    bool succeeded = false;
};

}  // namespace quellor
