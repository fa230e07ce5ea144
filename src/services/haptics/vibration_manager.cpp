/*
 * Plays preset vibrations after asking up to two separate questions: whether vibration is switched
 * on, and whether the device supports it. The named impacts ask the first, vibrate asks the
 * second, and vibrateWithCooldown asks both. All of it is static, and the only state kept here is
 * the time of the last cooled-down vibration.
 */
#include "services/haptics/vibration_manager.h"

#include "game/switches/feature_flags.h"
#include "game/util/constants.h"

namespace quellor {
namespace {

using device::HapticType;

constexpr int FIRST_SUPPORTED_SDK_LEVEL = 26;

void playIfEnabled(HapticType type) {
    if (VibrationManager::isVibrationEnabled()) device::haptics().playPreset(type);
}

}  // namespace

COMPONENT(VibrationManager, Component);
RESET_EACH_RUN(VibrationManager::lastCooledDownVibrationTime);

bool VibrationManager::isVibrationEnabled() {
    return Constants::hapticsEnabled && flags().vibrationEnabled;
}

bool VibrationManager::isHapticsSupported() {
    // The level is -1 off Android, which fails this comparison.
    return device::haptics().isSupported() && getAndroidSDKVersion() >= FIRST_SUPPORTED_SDK_LEVEL;
}

int VibrationManager::getAndroidSDKVersion() {
    // Stays -1 when the query below fails.
    int level = -1;
    guarded("", [&] { level = device::haptics().sdkLevel(); });
    return level;
}

bool VibrationManager::isLowEndiOSDevice() {
    const bool onlyNewer = FeatureFlags::Instance && flags().androidHapticsOnlyNewer;
    // Level 31 counts as too old only with the flag on. Before the flags exist, the limit is 30.
    return getAndroidSDKVersion() <= (onlyNewer ? 31 : 30);
}

void VibrationManager::vibrateGuidePointImpact() {
    // The stronger impact needs both the flag and a capable device; otherwise the light one plays.
    playIfEnabled(flags().extraHaptics && isHapticsSupported() ? HapticType::MediumImpact : HapticType::LightImpact);
}

void VibrationManager::vibrateGuidePointBrushedImpact() {
    playIfEnabled(HapticType::Selection);
}

void VibrationManager::vibrateMediumImpact() {
    playIfEnabled(HapticType::MediumImpact);
}

void VibrationManager::vibrateSuccess() {
    playIfEnabled(HapticType::Success);
}

void VibrationManager::vibrate(HapticType type) {
    if (isHapticsSupported()) device::haptics().playPreset(type);
}

void VibrationManager::vibrateWithCooldown(HapticType type, float cooldown) {
    // One timestamp serves all types, so they hold each other back. With a cooldown of 0.5 and a
    // vibration at 10.0, a call at 10.5 is refused and one at 10.6 plays. Refused calls don't
    // extend the wait.
    if (!isVibrationEnabled() || !isHapticsSupported() || Time::now() - lastCooledDownVibrationTime <= cooldown) return;
    lastCooledDownVibrationTime = Time::now();
    vibrate(type);
}

}  // namespace quellor
