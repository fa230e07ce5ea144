/*
 * Declares what the game can ask of or tell the publisher's SDK: configuration, level events,
 * rewarded video, privacy and rating. Start-up is answered through events, so a caller subscribes
 * before calling initialize.
 */
#pragma once

#include <map>
#include <string>

#include "engine/core/event.h"
#include "engine/scene/run.h"

namespace device {

// The numbers are explicit because None is not zero: a zeroed PrivacyPolicy reads as Gdpr.
enum class PrivacyPolicy { None = -1, Gdpr = 0, Ccpa = 1 };
enum class PublisherError { None, Unreachable };

/// The publisher's game SDK.
class Publisher : public engine::Service {
public:
    /// After `initialize`: whether the configuration loaded, and if not, why.
    engine::Event<bool, PublisherError> loaded;
    // On the desktop this follows loaded in the same callback, and is not raised when loading
    // failed.
    engine::Event<> becameReady;

    virtual void initialize(const std::map<std::string, std::string>& parameters) = 0;
    virtual bool isReady() const = 0;
    // On the desktop the fallback comes back for an unknown key and also while the publisher is
    // not ready.
    virtual int configValue(const std::string& key, int fallback) const = 0;

    virtual void levelStarted(int level) = 0;
    virtual void levelCompleted(int level) = 0;
    virtual void levelFailed(int level) = 0;
    virtual void designEvent(const std::string& first, const std::string& second) = 0;

    virtual bool isRewardedVideoAvailable() const = 0;
    /// The video's events are those of `ads().rewardedVideo`.
    virtual void showRewardedVideo(const std::string& placement) = 0;

    virtual PrivacyPolicy privacyPolicy() const = 0;
    virtual bool isAdvertisingTrackingEnabled() const = 0;
    virtual bool isAnalyticsTrackingEnabled() const = 0;
    virtual bool isTrackingAuthorizationRequired() const = 0;
    virtual void requestTrackingAuthorization() = 0;
    virtual void openPrivacyPolicy() = 0;
    virtual void requestRating() = 0;
};

Publisher& publisher();

}  // namespace device
