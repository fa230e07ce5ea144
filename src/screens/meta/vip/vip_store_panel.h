#pragma once

#include "screens/store/ui_store_panel.h"

namespace quellor {

/// The store's VIP tab: replay a claimed reward, claim a passed one for a video, or boost the one being earned.
class VIPStorePanel : public UIStorePanel {
public:
    Ref<Button> playButton, claimButton, boostButton;
    Ref<Image> boostButtonProgress;
    List<Ref<UIStoreButton>> buttons;  ///< One for each place on the track.
    // Each is -1 for none.
    int selectedButtonIndex = -1;
    int latestClaimedRewardIndex = -1;
    int latestUnclaimedRewardIndex = -1;
    LocalizedString vipTitle;

    void setStorePanelActive(bool active) override;
    /// Selects a reward.
    void handleClaimedButtonClick(int rewardIndex);
    void handleUnclaimedButtonClick(int rewardIndex);
    void handleClaimButtonClicked();
    void handlePlayButtonClicked();
    void handleBoostButtonClick();

protected:
    void OnCreate() override;

private:
    void setUpTile(int index);
    void offerClaim();
    void offerBoost();
    /// Hides the other two of play, claim and boost.
    void showOnly(const Ref<Button>& shown);
    void dimButtons();
    void handleClaimGranted();
    void handleBoostGranted();
};

}  // namespace quellor
