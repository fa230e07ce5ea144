#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/util/generator.h"

namespace quellor {

class BlendShapeCompleteUI;
class CurrencyAnimation;
class CurrencyPanel;
class CustomValueProgressProvider;

/// The completion screen's game of timing. An arrow swings over seven zones; a video multiplies the level's coins by
/// the zone in which it was stopped. The panel pays, and then moves the screen on by itself.
class CurrencyMultiplier : public Generator {
public:
    Ref<RectTransform> arrow;
    Ref<CurrencyAnimation> currencyAnimation;
    Ref<BlendShapeCompleteUI> ui;
    Ref<Button> claimButton, noThanksButton;
    Ref<Text> claimButtonText;
    bool inputEnabled = true;
    List<Ref<Text>> multiplierTexts;  ///< By zone: the middle, three to the right, three to the left.
    int currentMulitplierIndex = 0;
    float offset4x = 55, offset3x = 125, offset2x = 180;  ///< Where each zone begins, from the middle.
    Tween arrowTween;
    bool advanced = false;  ///< It has paid.
    int defaultCurrencyAmountForLevelCompletion = 50;
    Ref<CustomValueProgressProvider> progressProvider;  ///< Optional; goes to 1 with the payout.

    int getCurrentMultiplier() const;
    void handleClaimMultiplierClick();
    void handleNoThanksClick();
    void handleRewardGranted();
    void handleRewardClosed();
    /// Shows a payout that has been made, and moves on.
    void advance(int addedCurrency, float duration);

    /// A preview of the coins' flight.
    void generate() override;
    void clearGenerated() override {}

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    int zoneAt(float x) const;
    int multipliedAmount() const { return getCurrentMultiplier() * defaultCurrencyAmountForLevelCompletion; }
    void refreshTexts();
    void pay(int amount, float duration);
    void leaveAfter(float delay);
    Ref<CurrencyPanel> counter() const;
};

}  // namespace quellor
