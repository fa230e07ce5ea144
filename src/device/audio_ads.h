#pragma once

#include "engine/engine.h"

namespace device {

enum class AudioAdType { Logo };
enum class AudioAdLogLevel { None, Info, Debug };
enum class Regulation { None, Gdpr, Ccpa };

/// Marks the widget that an audio ad's logo fills.
class AdUnitAnchor : public engine::Component {};

/// One audio ad, which plays while the game goes on. Once shown it lives until it has closed.
class AudioAdUnit {
public:
    engine::Event<bool> availabilityChanged;
    engine::Event<> shown;
    engine::Event<> closed;

    virtual ~AudioAdUnit() = default;

    virtual void linkLogo(engine::Ref<AdUnitAnchor> anchor) = 0;
    /// The button appears `delay` seconds into the ad.
    virtual void setCloseButton(float delay) = 0;
    virtual bool isAvailable() const = 0;
    virtual void show() = 0;
    /// Raises nothing unless it was showing.
    virtual void close() = 0;
};

/// The audio-ad SDK.
class AudioAds : public engine::Service {
public:
    virtual void setLogLevel(AudioAdLogLevel level) = 0;
    virtual void forceRegulation(Regulation regulation) = 0;
    virtual void setGdprConsent(bool consent) = 0;
    virtual void setDoNotSell(bool doNotSell) = 0;
    virtual void addCustomAttribute(const std::string& name, const std::string& value) = 0;

    /// See `Phone::audioAdKey`.
    virtual void initialize(const std::string& appKey, const std::string& packageId) = 0;
    virtual bool isInitialized() const = 0;
    virtual void setPaused(bool paused) = 0;
    virtual std::shared_ptr<AudioAdUnit> createUnit(AudioAdType type) = 0;
};

AudioAds& audioAds();

}  // namespace device
