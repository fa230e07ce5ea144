#pragma once

#include "engine/ui/button.h"
#include "screens/level/ui_complete.h"
#include "services/ads/ad_unit_anchor_provider.h"

namespace quellor {

class CurrencyMultiplier;
class Level;
class LevelDefinitionList;
class ProgressionPanel;
class UnlockableItemModel;

/// The screen after a win. As it starts it settles all that follows from the win: the main-line index, the
/// interstitial, the coins or their multiplier, the way to the next unlock, the review prompt and the reminder.
class BlendShapeCompleteUI : public UIComplete, public AdUnitAnchorProvider {
public:
    Ref<CurrencyMultiplier> currencyMultiplier;
    Ref<Button> storeButton, storyButton, continueButton, claimButton, replayButton;
    Ref<Object> exitButtonPanel;   ///< Leaves a challenge.
    Ref<Image> unlockedItemPanel;  ///< Behind an unlocked item's showcase.
    bool allowShowCrossPromo = true;
    Ref<ProgressionPanel> progressionPanel;
    Ref<UnlockableItemModel> unlockable;  ///< The item that this win counts towards, if any.
    bool levelIndexIncremented = false;
    Ref<AdUnitAnchor> audioAdUnitAnchor;

    void handleAdvanceLevelClick() override;
    void handleClaimUnlockableLevelClick();
    void handleRestartGameAfterSuccessClick() override;
    void handleExitClick();

    using UIComplete::hideAndDestroy;
    void hideAndDestroy() override;
    void setCrossPromoVisible(bool visible);
    void createRewardScene(Ref<Object> prefab);
    Ref<AdUnitAnchor> getAdUnitAnchor() override { return audioAdUnitAnchor; }
    bool canShowAudioAd() override { return true; }

protected:
    void OnStart() override;
    void OnDisable() override { setCrossPromoVisible(false); }

private:
    void keepAdsAway();
    void settleLevelIndex(const Level& level);
    void resetLayout();
    /// Answers whether the item unlocks now.
    bool showUnlockProgress(const Level& level);
    void showCircles(int levelIndex);
    void showUnlockedItem();
    void arrangeWaysOut(const Level& level);
    void removeStoreAndStoryButtons();
    void tryInterstitial();
    void offerMultiplier();

    Routine doShowCrossPromo();
    Routine doShowAd();
    Routine doEvaluateReview();
    Routine issueContextualNotification();
    Routine doCancelNotifsWhenEmulating();
};

}  // namespace quellor
