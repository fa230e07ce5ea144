/*
 * Answers questions about vibration from the device profile and turns requests to play or stop
 * into lines of the call record. Questions go through admit alone and requests through record, so
 * both can be made to throw by the profile's failing list.
 */
#include "device/desktop/profile.h"
#include "device/desktop/switchboard.h"
#include "device/haptics.h"

namespace device {
namespace {

bool isAndroid() {
    return profile().platform == Platform::Android;
}

class DesktopHaptics : public Haptics {
public:
    bool isSupported() const override {
        admit("haptics.isSupported");
        return profile().haptics.supported;
    }
    int sdkLevel() const override {
        admit("haptics.sdkLevel");
        return isAndroid() ? profile().sdkLevel : -1;
    }

    void playPreset(HapticType type) override { record("haptics.playPreset", type); }
    void playTransient(float intensity, float sharpness) override {
        record("haptics.playTransient", intensity, sharpness);
    }
    void playAndroidTransient(float intensity, float sharpness) override {
        // On Android this is recorded as haptics.playTransient, not under its own name; elsewhere
        // it returns early, so it leaves no line and cannot be made to fail.
        if (isAndroid()) playTransient(intensity, sharpness);
    }
    void stopAll() override { record("haptics.stopAll"); }
};

}  // namespace

ENUM(HapticType, Selection, Success, Warning, Failure, LightImpact, MediumImpact, HeavyImpact, RigidImpact, SoftImpact,
     None);

Haptics& haptics() {
    return engine::service<DesktopHaptics>();
}

}  // namespace device
