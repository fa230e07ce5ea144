#pragma once

#include "device/haptics.h"
#include "game/prelude.h"

namespace quellor {

/// The game's preset haptics.
class VibrationManager : public Component {
public:
    static inline float lastCooledDownVibrationTime = 0;

    /// By the player's switch and the game's.
    static bool isVibrationEnabled();
    static bool isHapticsSupported();
    /// -1 off Android, and after an error.
    static int getAndroidSDKVersion();
    /// Too old for tuned haptics, as is everything but Android.
    static bool isLowEndiOSDevice();

    static void vibrateGuidePointImpact();
    static void vibrateGuidePointBrushedImpact();
    static void vibrateMediumImpact();
    static void vibrateSuccess();
    /// Whatever the switches say.
    static void vibrate(device::HapticType type);
    static void vibrateWithCooldown(device::HapticType type, float cooldown);
};

}  // namespace quellor
