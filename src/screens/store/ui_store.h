#pragma once

#include "engine/localization/localized_text.h"
#include "engine/ui/button.h"
#include "screens/framework/ui_manager.h"

namespace quellor {

class ChallengesPanel;
class CoupleDancingStorePanel;
class ExpandableTabButton;
class LevelDefinition;
class LovePosesStorePanel;
class PoleDancingStorePanel;
class RewardScene;
class UIStorePanel;
class VIPStorePanel;

/// The store: five tabs under a title and a preview of the selected reward. Whoever opens it may set
/// `levelPackSelection` and `autoClickClaimButtonOnStart` before it starts.
class UIStore : public UIManager {
public:
    enum class LevelPackSelection { VIP, PoleDancing, LovePoses, Challenges, CoupleDancing };

    Ref<VIPStorePanel> vipStorePanel;
    Ref<PoleDancingStorePanel> poleDancingStorePanel;
    Ref<LovePosesStorePanel> lovePosesStorePanel;
    Ref<ChallengesPanel> challengesPanel;
    Ref<CoupleDancingStorePanel> coupleDancingStorePanel;
    Ref<ExpandableTabButton> vipStoreButton, poleDancingStoreButton, lovePosesStoreButton, challengesStoreButton,
        coupleDancingStoreButton;
    Ref<LocalizedText> title;
    LevelPackSelection levelPackSelection = LevelPackSelection::VIP;
    bool autoClickClaimButtonOnStart = false;  ///< The first panel to open clears it, and presses its claim button.
    Ref<Image> rewardSilhouetteImage, rewardSilhouetteOutlineImage;
    Ref<TextureImage> rewardSceneImage;
    Ref<Object> emblem;  ///< Optional; it stands in while there is neither a preview nor a silhouette.
    Ref<Object> levelSelectionButton;
    Ref<RewardScene> currentRewardScene;

    void handleVIPStoreButtonClick() { openTab(LevelPackSelection::VIP); }
    void handlePoleDancingStoreButtonClick() { openTab(LevelPackSelection::PoleDancing); }
    void handleLovePosesStoreButtonClick() { openTab(LevelPackSelection::LovePoses); }
    void handleChallengesStoreButtonClick() { openTab(LevelPackSelection::Challenges); }
    void handleCoupleDancingStoreButtonClick() { openTab(LevelPackSelection::CoupleDancing); }
    void handleCloseClick() { loadSpecialLevelWithoutAd(nullptr); }
    void handleLevelSelectionClick();

    void loadSpecialLevel(Ref<LevelDefinition> definition);
    /// Tries an interstitial only when one is owed.
    void loadSpecialLevelWithoutAd(Ref<LevelDefinition> definition);

    /// Replaces the preview and answers the new one. Without a template it only removes the old one.
    Ref<RewardScene> setRewardScenePrefab(const Ref<RewardScene>& prefab);
    void showRewardSilhouette(const Ref<Sprite>& sprite, float ratioCompleted);
    void setTitle(const LocalizedString& text) { title->setString(text); }
    static void showExclamationMark(const Ref<Transform>& button);
    static void setButtonActive(const Ref<ExpandableTabButton>& button, bool active);
    void ensureButtonInView(Ref<Button> button);

protected:
    void OnStart() override;
    Routine OnStartRoutine() override;

private:
    struct Tab {
        LevelPackSelection selection;
        Ref<UIStorePanel> panel;
        Ref<ExpandableTabButton> button;
    };

    std::array<Tab, 5> tabs() const;
    void openTab(LevelPackSelection selection);
    void leaveFor(const Ref<LevelDefinition>& definition, bool showAd);
    void showTabMarks() const;
    void hideUnofferedTabs() const;
    void showSilhouetteImages(bool shown) const;
    void refreshEmblem() const;
    Routine doOfferLevelSelection();
};

}  // namespace quellor
