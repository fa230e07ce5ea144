#pragma once

#include "engine/ui/button.h"
#include "game/prelude.h"

namespace quellor {

class CurrencyPanel;

/// An in-level button that starts an audio ad, and pays coin by coin for as long as it stays active.
class StaticAudioAdButton : public Component {
public:
    Ref<Button> button;
    Ref<Image> progressImage;
    Ref<RectTransform> buttonContainer;
    Ref<Image> soundWaveImage;
    float duration = 4;  ///< Seconds for `progressImage` to drain.
    Ref<CurrencyPanel> currencyPanel;
    Ref<RectTransform> currencyBadgeImage;   ///< Where the coins fly to.
    Ref<RectTransform> currencyEffectImage;  ///< The template of one coin.
    float delayBetweenCurrency = 0.5f;
    float moveDuration = 0.1f;

protected:
    void OnStart() override;
    void OnDisable() override;

private:
    void handleClick();
    Routine doHideButton();
    Routine doReward();
    void flyCoin();

    bool paying = false;
};

/// One bar of a sound wave, which jumps between random heights.
class AudioAdsMusicWaveImage : public Component {
public:
    Ref<RectTransform> image;
    float minHeightY = 0;
    float maxHeightY = 0;
    int scaleVarietyCount = 10;
    float scaleDuration = 0.1f;

protected:
    void OnStart() override;
};

/// Marks the coin counter of an audio-ad button.
class AudioAdsCurrencyRewardPanel : public Component {};

}  // namespace quellor
