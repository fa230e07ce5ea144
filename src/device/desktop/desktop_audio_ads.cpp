/*
 * Simulates the audio-ad SDK, with availability and length taken from the profile. DesktopAudioAds
 * hands out units, keeps a share in each and updates them once a frame in the Device phase. A unit
 * runs from show to finish, with `shownAt` as the mark that it is playing, and raises its events
 * through callBackLater.
 */
#include "device/audio_ads.h"
#include "device/desktop/profile.h"
#include "device/desktop/switchboard.h"
#include "engine/ui/button.h"

namespace device {
namespace {

using namespace engine;

/// A silent ad: only its logo shows.
class DesktopAudioAdUnit : public AudioAdUnit, public std::enable_shared_from_this<DesktopAudioAdUnit> {
public:
    void linkLogo(Ref<AdUnitAnchor> to) override {
        record("audioAdUnit.linkLogo", to->name());
        anchor = to;
    }
    void setCloseButton(float delay) override {
        record("audioAdUnit.setCloseButton", delay);
        closeButtonDelay = delay;
    }
    bool isAvailable() const override {
        return audioAds().isInitialized() && profile().audioAds.available && phone().isOnline();
    }
    void show() override {
        record("audioAdUnit.show");
        // A second call during an ad, or one without an ad to play, is recorded but raises no
        // event.
        if (shownAt || !isAvailable()) return;
        shownAt = Time::preciseRealNow();
        if (anchor) showLogo();
        // The callback holds a share of the unit, so it stays alive until the event has gone out,
        // even if the caller lets go.
        callBackLater([self = shared_from_this()] { self->shown(); });
    }
    void close() override {
        record("audioAdUnit.close");
        finish();
    }

    bool isShowing() const { return shownAt.has_value(); }

    void update() {
        // Raises the event only on a change. As `wasAvailable` starts false, a unit that is
        // available from the start announces true at its first update, and one that is not stays
        // quiet.
        if (const bool available = isAvailable(); std::exchange(wasAvailable, available) != available) {
            callBackLater([self = shared_from_this(), available] { self->availabilityChanged(available); });
        }
        if (!shownAt) return;
        const double secondsShown = Time::preciseRealNow() - *shownAt;
        // There is no button when no anchor was linked before show. Without a delay the button
        // stays hidden; with a delay of 3 it appears once 3 seconds have passed.
        if (closeButton) closeButton->object().setActive(closeButtonDelay && secondsShown >= *closeButtonDelay);
        if (secondsShown >= profile().audioAds.seconds) finish();
    }

private:
    void showLogo() {
        logo = instantiate(require<Object>("device/audio_ad_logo"), anchor->transform());
        closeButton = logo->transform().findChild("Close")->get<Button>();
        closeButton->onClick.addUnowned([self = shared_from_this()] { self->finish(); });
    }

    void finish() {
        // The close call, the button and the end of the ad all arrive here. Emptying `shownAt`
        // first means that only the first of them raises `closed`, and that a unit which is not
        // showing raises nothing.
        if (!std::exchange(shownAt, std::nullopt)) return;
        destroy(logo);
        callBackLater([self = shared_from_this()] { self->closed(); });
    }

    Ref<AdUnitAnchor> anchor;
    Ref<Object> logo;
    Ref<Button> closeButton;
    std::optional<float> closeButtonDelay;
    std::optional<double> shownAt;
    bool wasAvailable = false;
};

class DesktopAudioAds : public AudioAds {
public:
    void setLogLevel(AudioAdLogLevel level) override { record("audioAds.setLogLevel", level); }
    void forceRegulation(Regulation regulation) override { record("audioAds.forceRegulation", regulation); }
    void setGdprConsent(bool consent) override { record("audioAds.setGdprConsent", consent); }
    void setDoNotSell(bool doNotSell) override { record("audioAds.setDoNotSell", doNotSell); }
    void addCustomAttribute(const std::string& name, const std::string& value) override {
        record("audioAds.addCustomAttribute", name, value);
    }

    void initialize(const std::string& appKey, const std::string& packageId) override {
        const bool isTestKey = appKey == phone().audioAdKey(true);
        const bool isKnown = isTestKey || appKey == phone().audioAdKey(false);
        // The record says which key it was, never the key.
        record("audioAds.initialize", !isKnown ? "unknownKey" : isTestKey ? "testKey" : "productionKey", packageId);
        // An unknown key leaves the SDK uninitialized, and undoes an earlier successful call.
        // Units are then unavailable, whatever the profile says.
        hasKey = isKnown;
    }
    bool isInitialized() const override { return hasKey && profile().audioAds.ready; }
    void setPaused(bool paused) override { record("audioAds.setPaused", paused); }

    std::shared_ptr<AudioAdUnit> createUnit(AudioAdType type) override {
        record("audioAds.createUnit", type);
        return units.emplace_back(std::make_shared<DesktopAudioAdUnit>());
    }

    void OnPhase(Phase phase) override {
        if (phase != Phase::Device) return;
        // A count of 1 means that only this list still holds the unit. One that is showing is kept
        // all the same, since it needs update to reach its end; it is dropped in a later frame.
        std::erase_if(units, [](const auto& unit) { return unit.use_count() == 1 && !unit->isShowing(); });
        for (const auto& unit : units) unit->update();
    }

private:
    bool hasKey = false;
    std::vector<std::shared_ptr<DesktopAudioAdUnit>> units;
};

}  // namespace

COMPONENT(AdUnitAnchor, Component);
ENUM(AudioAdType, Logo);
ENUM(AudioAdLogLevel, None, Info, Debug);
ENUM(Regulation, None, Gdpr, Ccpa);

AudioAds& audioAds() {
    return service<DesktopAudioAds>();
}

}  // namespace device
