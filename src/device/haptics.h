#pragma once

#include "engine/scene/run.h"

namespace device {

enum class HapticType {
    Selection,
    Success,
    Warning,
    Failure,
    LightImpact,
    MediumImpact,
    HeavyImpact,
    RigidImpact,
    SoftImpact,
    None
};

/// The vibration motor. Nothing here falls back to a plain vibration or rumbles a controller.
class Haptics : public engine::Service {
public:
    virtual bool isSupported() const = 0;
    /// Android's; -1 elsewhere.
    virtual int sdkLevel() const = 0;

    virtual void playPreset(HapticType type) = 0;
    /// Both values are 0..1.
    virtual void playTransient(float intensity, float sharpness) = 0;
    /// The same, but nothing off Android.
    virtual void playAndroidTransient(float intensity, float sharpness) = 0;
    virtual void stopAll() = 0;
};

Haptics& haptics();

}  // namespace device
