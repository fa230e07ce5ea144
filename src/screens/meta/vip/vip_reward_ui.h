#pragma once

#include "screens/meta/reward_progress_ui.h"

namespace quellor {

class RewardDefinition;

/// Shows how much of the current VIP reward is earned, and at 100% offers its level for a video.
class VIPRewardUI : public RewardProgressUI {
public:
    Ref<TextureImage> vipSceneImage;  ///< Transparent, until the showcase takes the picture's place.
    Ref<Button> claimButton;
    int triggeredRVForRewardIndex = -1;

    void handleClaimButtonClick();
    void createRewardScene(const RewardDefinition& definition);

protected:
    void OnStart() override;
    /// The count never shows more than is earned: 70.5% shows 70.
    int countUpLimit(float to) const override { return toWholePercent(to); }
    void handleFilled() override;
    Ref<RewardProgressUI> boost() override;
    void handleDeclined() override;

private:
    void handleRewardGranted();
    void handleRewardClosed();

    Ref<RewardDefinition> reward;
};

}  // namespace quellor
