#pragma once

#include "screens/store/ui_store_panel.h"

namespace quellor {

class SpecialLevelPackManager;

/// The store's tab of one pack: a tile for each level, and a button that plays on, or unlocks more for a video.
class SpecialLevelPackStorePanel : public UIStorePanel {
public:
    List<Ref<UIStoreButton>> buttons;  ///< In pack order; spare ones are hidden.
    Ref<Button> playButton, claimButton;
    Ref<RewardScene> rewardScenePrefab;
    LocalizedString localizedTitle;
    Ref<SpecialLevelPackManager> manager;  ///< A subclass sets it before the creation hook here runs.
    int latestClaimedAvailableRewardIndex = -1;
    int latestUnclaimedAvailableRewardIndex = -1;

    void setStorePanelActive(bool active) override;
    void handleClaimButtonClick();
    void handlePlayButtonClick() { loadLatestLevel(); }
    void handleClaimedButtonClick(int index);
    void loadLatestLevel() { handleClaimedButtonClick(getLatestRewardIndex()); }
    int getLatestRewardIndex() const;

protected:
    void OnCreate() override;

private:
    void buildButton(int index);
    void showMainButton();
    void setMainButtonsInteractable(bool interactable) const;
    void handleRewardGranted();
};

class PoleDancingStorePanel : public SpecialLevelPackStorePanel {
protected:
    void OnCreate() override;
};

class CoupleDancingStorePanel : public SpecialLevelPackStorePanel {
protected:
    void OnCreate() override;
};

/// Turns to its second page of tiles once the player has come that far.
class LovePosesStorePanel : public SpecialLevelPackStorePanel {
public:
    Ref<RectTransform> scrollView;

protected:
    void OnCreate() override;
};

}  // namespace quellor
