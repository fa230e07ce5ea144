#pragma once

#include "engine/localization/localized_text.h"
#include "engine/ui/button.h"
#include "screens/framework/ui_manager.h"

namespace quellor {

class RewardScene;
class SpecialAdProgressionItemModel;
class SpecialLevelAdDefinition;
class SpecialLevelPackManager;
class TextSpeechBubbleSprite;

/// Presents one pack or challenge between two levels. Whoever opens it sets `specialLevelAd` before it starts.
class SpecialLevelAdUI : public UIManager {
public:
    enum class SpecialLevelAd {
        PoleDancing,
        LovePoses,
        SquidChallenge,
        CrateChallenge,
        CoupleDancing,
        LoveStory,
        WeddingPhotoShoot
    };

    Ref<Button> claimButton, playButton, noThanksButton;
    SpecialLevelAd specialLevelAd = SpecialLevelAd::PoleDancing;
    Ref<LocalizedText> title;
    List<Ref<LocalizedText>> claimButtonTextTitles;
    Ref<RewardScene> rewardScene;  ///< A template.
    Ref<TextSpeechBubbleSprite> textSpeechBubbleSprite;
    List<Ref<SpecialLevelAdDefinition>> definitions;
    Ref<SpecialLevelAdDefinition> definition;
    bool goToStoryWhenNoThanksClicked = false;
    List<Ref<SpecialAdProgressionItemModel>> progressionModels;

    /// Unset for the story and the challenges.
    static Ref<SpecialLevelPackManager> getStorePack(SpecialLevelAd ad);

    void handleClaimClick();
    void handleNoThanksClick();
    /// Offers the pack in the store, and marks it there the first time, or when forced.
    void markAllowShowingInStore(bool forceAddExclamationMark);
    Ref<SpecialAdProgressionItemModel> findModel() const;
    /// In place of the claim button, for what needs no video.
    void showPlayButton() const;

protected:
    void OnStart() override;

private:
    void disableButtons() const;
    Routine doMarkAsAdvertised();
};

}  // namespace quellor
