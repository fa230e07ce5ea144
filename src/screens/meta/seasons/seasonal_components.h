#pragma once

#include "behaviours/activation/component_switches.h"
#include "screens/meta/seasons/seasonal_utils.h"

namespace quellor {

class CurrencyAnimation;
class CurrencyPanel;

/// Switches its components on, but only inside its season.
class SeasonalEnableComponent : public EnableComponent {
public:
    SeasonalUtils::Season season = SeasonalUtils::Season::Halloween;

protected:
    void OnEnable() override;
};

/// Greets a returning player with coins. It stands beside a `UIManager`.
class SeasonalRewardModal : public Component {
public:
    Ref<CurrencyAnimation> currencyAnimation;
    Ref<Transform> playButton;
    Ref<CurrencyPanel> currencyPanel;
    bool clicked = false;

    void handlePlayClick();
};

}  // namespace quellor
