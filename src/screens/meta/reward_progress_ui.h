#pragma once

#include "engine/localization/localized_text.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "screens/framework/ui_manager.h"
#include "services/ads/ad_unit_anchor_provider.h"

namespace quellor {

/// The base of the screens between levels on which a reward's picture fills up, and a video fills it further.
class RewardProgressUI : public UIManager, public AdUnitAnchorProvider {
public:
    Ref<Image> rewardImage, rewardImageOutline;
    Ref<LocalizedText> unlockedLocalizedString;  ///< Its text contains "{Percent}".
    Ref<Text> unlockedText;
    Ref<Button> boostPercentageButton, noThanksButton;
    Ref<AdUnitAnchor> audioAdUnitAnchor;
    bool advanced = false;                     ///< A way out has been taken.
    bool avoidShowingPercentageBoost = false;  ///< Short of full, the screen then moves on by itself.
    float startTimestamp = 0;
    bool showAdOnStart = true;
    int percentage = 0;

    /// Rounded up, but an exact percentage stays exact.
    static int toPercent(float fraction);
    /// Rounded down, but an exact percentage stays exact.
    static int toWholePercent(float fraction);

    void handleBoostPercentageButtonClick();
    void handleNoThanksButtonClick();
    Ref<AdUnitAnchor> getAdUnitAnchor() override { return audioAdUnitAnchor; }
    bool canShowAudioAd() override { return true; }

protected:
    static constexpr float COUNT_UP_SECONDS = 2;

    /// Counts and fills between two fractions, and sets the buttons up for the second.
    void showProgress(const Ref<Sprite>& picture, float from, float to);
    /// A tap this early was meant for the screen before.
    bool hasJustAppeared() const;
    void offerNoThanksAfter(float delay);

    /// The highest number that the count on its way to `to` shows.
    virtual int countUpLimit(float to) const { return toPercent(to); }
    /// The picture is full, and has pulsed.
    virtual void handleFilled() = 0;
    /// Adds the boost, and answers the screen that shows it.
    virtual Ref<RewardProgressUI> boost() = 0;
    /// Runs before the screen is left by declining.
    virtual void handleDeclined() {}

private:
    void countUp(float from, float to);
    void fill(float from, float to);
    void updateButtons(float fraction);
    void updateUnlockedText(int percent);
    void onUpdateUnlockedText(std::string text);
    void handlePercentageBoostGranted();
    void handleBoostPercentageClosed();
};

}  // namespace quellor
