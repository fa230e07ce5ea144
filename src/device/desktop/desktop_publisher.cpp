/*
 * Plays the part of the publisher's SDK: questions are answered from the profile, and events,
 * requests and prompts are only written to the call record. The exceptions are initialize, which
 * also raises its events later, and showRewardedVideo, which hands the video over to the desktop
 * ads. Each question goes through answers, so the failing list can make it throw before anything
 * is read.
 */
#include "device/desktop/desktop_ads.h"
#include "device/desktop/profile.h"
#include "device/desktop/switchboard.h"
#include "device/publisher.h"

namespace device {
namespace {

class DesktopPublisher : public Publisher {
public:
    void initialize(const std::map<std::string, std::string>&) override {
        record("publisher.initialize");
        // The profile is read when the callback runs, so a configure made between initialize and
        // the callback still decides the outcome. Listeners hear loaded in either case, and
        // becameReady after it only on success.
        callBackLater([this] {
            const bool ready = profile().publisher.ready;
            loaded(ready, ready ? PublisherError::None : PublisherError::Unreachable);
            if (ready) becameReady();
        });
    }
    bool isReady() const override { return answers("publisher.isReady").ready; }
    int configValue(const std::string& key, int fallback) const override {
        const auto& publisher = answers("publisher.configValue");
        // Configured values stay hidden while the publisher is not ready. With values {Outline:
        // 2}, asking for Outline with fallback 0 gives 2 when ready and 0 when not.
        return publisher.ready ? publisher.values.get(key, fallback) : fallback;
    }

    void levelStarted(int level) override { record("publisher.levelStarted", level); }
    void levelCompleted(int level) override { record("publisher.levelCompleted", level); }
    void levelFailed(int level) override { record("publisher.levelFailed", level); }
    void designEvent(const std::string& first, const std::string& second) override {
        record("publisher.designEvent", first, second);
    }

    bool isRewardedVideoAvailable() const override {
        // Both must hold: a publisher that is ready offers no video unless the desktop ads have
        // one.
        return answers("publisher.isRewardedVideoAvailable").ready && desktopAds().hasRewardedVideo();
    }
    void showRewardedVideo(const std::string& placement) override {
        // Recorded first, so a call listed as failing throws before a video starts.
        record("publisher.showRewardedVideo", placement);
        desktopAds().playRewardedVideo();
    }

    PrivacyPolicy privacyPolicy() const override { return answers("publisher.privacyPolicy").privacyPolicy; }
    bool isAdvertisingTrackingEnabled() const override {
        return answers("publisher.isAdvertisingTrackingEnabled").advertisingTracking;
    }
    bool isAnalyticsTrackingEnabled() const override {
        return answers("publisher.isAnalyticsTrackingEnabled").analyticsTracking;
    }
    bool isTrackingAuthorizationRequired() const override {
        return answers("publisher.isTrackingAuthorizationRequired").trackingAuthorizationRequired;
    }
    void requestTrackingAuthorization() override { record("publisher.requestTrackingAuthorization"); }
    void openPrivacyPolicy() override { record("publisher.openPrivacyPolicy"); }
    void requestRating() override { record("publisher.requestRating"); }

private:
    // Returns a reference into the shared profile, not a copy, so callers read from it at once and
    // do not keep it.
    static const Profile::PublisherAnswers& answers(std::string_view question) {
        admit(question);
        return profile().publisher;
    }
};

}  // namespace

ENUM(PrivacyPolicy, None, Gdpr, Ccpa);
ENUM(PublisherError, None, Unreachable);

Publisher& publisher() {
    return engine::service<DesktopPublisher>();
}

}  // namespace device
