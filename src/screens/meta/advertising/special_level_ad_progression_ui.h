#pragma once

#include "engine/ui/text.h"
#include "screens/meta/advertising/special_ad_progression_item_model.h"
#include "services/ads/ad_unit_anchor_provider.h"

namespace quellor {

/// Fills a pack's picture by one step, offers two more for a video, and presents the pack once it is full.
class SpecialLevelAdProgressionUI : public UIManager, public AdUnitAnchorProvider {
public:
    Ref<SpecialAdProgressionItemModel> specialAdProgressionItemModel;
    Ref<Image> rewardImage, rewardImageOutline;
    Ref<LocalizedText> unlockedLocalizedString;  ///< Its text contains "{Percent}".
    Ref<Text> unlockedText;
    Ref<LocalizedText> title;
    Ref<Button> boostPercentageButton, noThanksButton;
    Ref<AdUnitAnchor> audioAdUnitAnchor;
    bool advanced = false;                     ///< A way out has been taken.
    bool avoidShowingPercentageBoost = false;  ///< The screen then moves on by itself.
    float startTimestamp = 0;
    bool showAdOnStart = true;
    int percentage = 0;

    /// Rounded up, but an exact percentage stays exact.
    static int toPercent(float fraction);

    void handleBoostPercentageButtonClick();
    void handleNoThanksButtonClick();
    Ref<AdUnitAnchor> getAdUnitAnchor() override { return audioAdUnitAnchor; }
    bool canShowAudioAd() override { return true; }

protected:
    void OnStart() override;

private:
    void countUp(float from, float to);
    void fill(float from, float to);
    void updateButtons(float fraction);
    void updateUnlockedText(int percent);
    void onUpdateUnlockedText(std::string text);
    void handleFilled();
    void openStory();
    void handlePercentageBoostGranted();
    void handleBoostPercentageClosed();
    Routine doNoThanksWithDelay(float delay);
};

}  // namespace quellor
