#pragma once

#include "device/haptics.h"
#include "game/prelude.h"

namespace quellor {

class VibrationManager {
public:
    static void vibrate(device::HapticType type);
    static bool isLowEndiOSDevice();
};

}  // namespace quellor
