/*
 * Declares the panel that offers three challenges and plays the one picked. Each challenge has its
 * own button, reward scene, title and label among the public fields, and the private `challenges`
 * hands them out as a table of three rows. The three click handlers differ only in the type they
 * pass on to one shared handler.
 */
#pragma once

#include "screens/store/ui_store_panel.h"

namespace quellor {

/// The store's tab of the three challenges. A press puts one in focus; a second press, or the big button, plays it.
class ChallengesPanel : public UIStorePanel {
public:
    enum class ChallengeType { Crate, Squid, WeddingPhotoShoot };

    Ref<UIStoreButton> crateChallengeButton, squidChallengeButton, weddingPhotoShootChallengeButton;
    Ref<Button> claimButton, playButton;
    Ref<RewardScene> crateRewardScenePrefab, squidRewardScenePrefab, weddingPhotoShootRewardScenePrefab;
    Ref<LocalizedText> claimButtonText;
    LocalizedString milkCrateChallengeTitle, squidChallengeTitle, weddingPhotoShootChallengeTitle;
    LocalizedString milkCrateChallengeButtonLabel, squidChallengeButtonLabel, weddingPhotoShootChallengeButtonLabel;

    void setStorePanelActive(bool active) override;
    void refreshButtons();
    void handleCrateChallengeButtonClick() { handleChallengeButtonClick(ChallengeType::Crate); }
    void handleSquidChallengeButtonClick() { handleChallengeButtonClick(ChallengeType::Squid); }
    void handleWeddingPhotoShootChallengeButtonClick() { handleChallengeButtonClick(ChallengeType::WeddingPhotoShoot); }
    void handlePlayButtonClick();
    void handleClaimButtonClick();
    void handleRewardAdClosed() {}

protected:
    void OnStart() override;

private:
    // One row of the table: what differs from challenge to challenge, with the type to tell the
    // rows apart.
    struct Challenge {
        ChallengeType type;
        Ref<UIStoreButton> button;
        Ref<RewardScene> rewardScene;
        LocalizedString title, claimLabel;
    };

    // Returned by value, so a caller holds copies of the references and not the panel's own
    // fields.
    std::array<Challenge, 3> challenges() const;
    void showInFocus(const Challenge& challenge);
    void handleChallengeButtonClick(ChallengeType type);
};

}  // namespace quellor
