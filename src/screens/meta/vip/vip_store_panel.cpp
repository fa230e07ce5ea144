/*
 * Sets up a tile for each place on the track, then picks one offer: claim a waiting reward, else
 * boost the one being earned, else replay the latest claimed one. The three index fields carry
 * that choice to the button handlers, so they must be filled before a handler runs. Selecting a
 * passed tile changes the showcase, title and button through the store screen. Claims and boosts
 * go through a rewarded ad and change the track only in the granted callbacks.
 */
#include "screens/meta/vip/vip_store_panel.h"

#include "engine/ui/widget_tweens.h"
#include "game/flow/game_manager.h"
#include "screens/framework/ui_utils.h"
#include "screens/meta/vip/reward_manager.h"
#include "screens/meta/vip/reward_scene.h"
#include "screens/meta/vip/vip_reward_ui.h"
#include "services/ads/stravon_ad_manager.h"

namespace quellor {
namespace {

using Placement = StravonAdManager::RewardAdPlacement;

RewardManager& track() {
    return *RewardManager::Instance;
}

// Rejects both -1, the mark for none, and a tile beyond the last reward, so `rewards` may be
// indexed after it.
bool isReward(int index) {
    return index >= 0 && index < track().rewards.count();
}

bool isPassed(int index) {
    // The range test comes first and keeps a bad index from reaching the manager.
    return isReward(index) && track().isRewardAvailable(index);
}

float earnedShare() {
    return track().currentRewardPercentage / 100;
}

}  // namespace

COMPONENT(VIPStorePanel, UIStorePanel,
          FIELDS(playButton, claimButton, boostButton, boostButtonProgress, buttons, vipTitle),
          ACTIONS(handleClaimedButtonClick, handleUnclaimedButtonClick, handleClaimButtonClicked,
                  handlePlayButtonClicked, handleBoostButtonClick));

void VIPStorePanel::OnCreate() {
    // Has to precede the choices below, which read the indexes that setUpTile records.
    for (int index = 0; index < buttons.count(); ++index) setUpTile(index);
    if (isReward(latestUnclaimedRewardIndex)) return offerClaim();
    if (track().getCurrentReward() && !track().isRewardAvailable()) return offerBoost();
    selectedButtonIndex = latestClaimedRewardIndex;
    // With nothing claimed either, null matches no button and all three are hidden.
    showOnly(isReward(selectedButtonIndex) ? playButton : nullptr);
}

void VIPStorePanel::setUpTile(int index) {
    using enum UIStoreButton::StoreButtonState;
    UIStoreButton& tile = *buttons[index];
    const bool claimed = isPassed(index) && track().isRewardClaimed(index);
    const bool waiting = isPassed(index) && !claimed;
    if (isReward(index)) tile.setSprite(track().rewards[index]->sprite);
    tile.setShowVideoAdIcon(waiting);
    tile.setButtonState(claimed ? AvailableAndSelected : waiting ? AvailableAndUnselected : Unavailable);
    tile.setShowCheckmarkIcon(claimed);
    // Tiles are set up in ascending order, so the last write wins: with 0 and 2 claimed, the index
    // ends at 2. A tile that is not passed gets no click handler.
    if (claimed) {
        latestClaimedRewardIndex = index;
        tile.button->onClick.add(this, [this, index] { handleClaimedButtonClick(index); });
    } else if (waiting) {
        latestUnclaimedRewardIndex = index;
        tile.button->onClick.add(this, [this, index] { handleUnclaimedButtonClick(index); });
    }
}

void VIPStorePanel::offerClaim() {
    selectedButtonIndex = latestUnclaimedRewardIndex;
    showOnly(claimButton);
    wiggleButton(claimButton);
    if (track().exclamationMark) UIStore::showExclamationMark(buttons[selectedButtonIndex]->transform());
}

void VIPStorePanel::offerBoost() {
    // selectedButtonIndex stays -1 here, which later lets the boost button survive
    // handleClaimedButtonClick.
    showOnly(boostButton);
    tween::fillAmount(boostButtonProgress, earnedShare(), 1).from(0.f).ease(Ease::OutSine);
}

void VIPStorePanel::showOnly(const Ref<Button>& shown) {
    for (const Ref<Button>& button : {claimButton, playButton, boostButton})
        button->object().setActive(button == shown);
}

void VIPStorePanel::dimButtons() {
    UIUtils::disableButtons({claimButton, playButton, boostButton});
}

void VIPStorePanel::setStorePanelActive(bool active) {
    UIStorePanel::setStorePanelActive(active);
    if (!active) return;
    // Runs before the boost check, because selecting a passed reward hides the boost button and so
    // rules out the silhouette.
    handleClaimedButtonClick(selectedButtonIndex);
    // Each time, because another tab's showcase puts it away.
    if (boostButton->object().activeSelf()) {
        uiStore->showRewardSilhouette(track().getCurrentReward()->sprite, earnedShare());
    }
}

void VIPStorePanel::handleClaimedButtonClick(int rewardIndex) {
    selectedButtonIndex = rewardIndex;
    if (!isPassed(rewardIndex)) {
        // For -1 the buttons are left alone: the panel is showing its boost offer or nothing. A
        // real tile that is not passed hides them.
        if (rewardIndex >= 0) showOnly(nullptr);
        uiStore->setRewardScenePrefab(nullptr);
        return uiStore->setTitle(vipTitle);
    }
    const RewardDefinition& reward = *track().rewards[rewardIndex];
    uiStore->setRewardScenePrefab(reward.rewardScenePrefab);
    uiStore->setTitle(reward.localizedTitle);
    showOnly(track().isRewardClaimed(rewardIndex) ? playButton : claimButton);
}

void VIPStorePanel::handleUnclaimedButtonClick(int rewardIndex) {
    // Redirects the claim to the pressed tile: with 1 and 2 waiting the index starts at 2, and a
    // press on 1 makes the ad pay out reward 1.
    latestUnclaimedRewardIndex = rewardIndex;
    handleClaimButtonClicked();
}

void VIPStorePanel::handleClaimButtonClicked() {
    if (!isReward(latestUnclaimedRewardIndex)) return;
    StravonAdManager::Instance->showRewardAd(Placement::VIPLevel, {this, &VIPStorePanel::handleClaimGranted},
                                             {this, &VIPStorePanel::dimButtons}, claimButton->transform());
}

void VIPStorePanel::handleClaimGranted() {
    // The index is read when the video pays out, so it must still name the reward the ad was shown
    // for. The claim is recorded before its level loads.
    track().handleClaimReward(latestUnclaimedRewardIndex);
    uiStore->loadSpecialLevel(track().rewards[latestUnclaimedRewardIndex]);
    dimButtons();
}

void VIPStorePanel::handlePlayButtonClicked() {
    dimButtons();
    if (isReward(selectedButtonIndex) && track().isRewardClaimed(selectedButtonIndex)) {
        uiStore->loadSpecialLevel(track().rewards[selectedButtonIndex]);
    }
}

void VIPStorePanel::handleBoostButtonClick() {
    if (!track().getCurrentReward()) return;
    StravonAdManager::Instance->showRewardAd(Placement::VIPProgression, {this, &VIPStorePanel::handleBoostGranted}, {},
                                             boostButton->transform());
}

void VIPStorePanel::handleBoostGranted() {
    track().handleBoostPercentage(RewardManager::VIDEO_BOOST_PERCENT);
    // Marks the new screen as already boosted; in VIPRewardUI, closing the claim video then claims
    // at once.
    GameManager::Instance->showRewardUi()->avoidShowingPercentageBoost = true;
}

}  // namespace quellor
