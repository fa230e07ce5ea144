#pragma once

#include "game/switches/feature_flags.h"

namespace quellor {

/// How a row of the debug console moves its switches on, and how it words their state.
struct SwitchRule {
    std::function<void(FeatureFlags&)> step;
    std::function<std::string(const FeatureFlags&)> state;
};

namespace switch_rules {

SwitchRule flip(bool FeatureFlags::*field);
/// Off, 0, 1, 2.
SwitchRule seed(int FeatureFlags::*field);

SwitchRule alternateStyling();
SwitchRule androidHaptics();
SwitchRule audioAds();
SwitchRule delaySinceLaunch();
SwitchRule fixDropOff();
SwitchRule hapticsIndex();
SwitchRule levelSelection();
SwitchRule music();
SwitchRule noAdAfterRv();
SwitchRule noTouchDelay();
SwitchRule notifications();
SwitchRule reviewLevel();
SwitchRule tivaro();
SwitchRule voiceOver();
SwitchRule wifiRequired();

}  // namespace switch_rules
}  // namespace quellor
