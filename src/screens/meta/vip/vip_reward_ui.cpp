/*
 * Fills the current reward's picture from its previous share to its present one and, once the
 * reward is available, offers it for a video. A claim press leads through the ad to
 * handleRewardGranted, which claims and moves on, or to handleRewardClosed. That one does the same
 * after a boost, and otherwise runs a forced claim and then a decline by timer. `advanced` lets
 * the granted path move on only once.
 */
#include "screens/meta/vip/vip_reward_ui.h"

#include "engine/ui/widget_tweens.h"
#include "game/flow/game_manager.h"
#include "game/switches/feature_flags.h"
#include "screens/meta/vip/reward_manager.h"
#include "screens/meta/vip/reward_scene.h"
#include "services/ads/stravon_ad_manager.h"
#include "services/audio/audio_manager.h"

namespace quellor {
namespace {

constexpr float NO_THANKS_WHEN_FULL_SECONDS = 3;
constexpr float REVEAL_SECONDS = 0.5f;
constexpr float KEEP_AFTER_VIDEO_SECONDS = 3.9f;
// Must stay above the 3.9 seconds of the claim, so that the reward is kept before the decline
// runs.
constexpr float DECLINE_AFTER_VIDEO_SECONDS = 4;

RewardManager& track() {
    return *RewardManager::Instance;
}

}  // namespace

COMPONENT(VIPRewardUI, RewardProgressUI, FIELDS(vipSceneImage, claimButton), ACTIONS(handleClaimButtonClick));

void VIPRewardUI::OnStart() {
    reward = track().getCurrentReward();
    // Percentages become shares of 1, and an overshoot is cut: 120 fills the picture to 1.
    showProgress(reward->sprite, track().previousRewardPercentage / 100,
                 std::min(1.f, track().currentRewardPercentage / 100));
    claimButton->object().setActive(track().isRewardAvailable());
    if (track().isRewardAvailable()) {
        callAfter(COUNT_UP_SECONDS, [this] { unlockedLocalizedString->setString(reward->localizedTitle); });
        offerNoThanksAfter(NO_THANKS_WHEN_FULL_SECONDS);
    }
    UIManager::OnStart();
}

void VIPRewardUI::handleFilled() {
    createRewardScene(*reward);
    AudioManager::Instance->play(AudioManager::CHEST_UNLOCK);
    tween::fade(vipSceneImage, 1, REVEAL_SECONDS);
    tween::fade(rewardImage, 0, REVEAL_SECONDS);
    fadeAllImages(rewardImageOutline->transform(), 0, REVEAL_SECONDS);
}

void VIPRewardUI::createRewardScene(const RewardDefinition& definition) {
    instantiate(definition.rewardScenePrefab, Vec3(), Quat(), transform());
}

void VIPRewardUI::handleClaimButtonClick() {
    if (hasJustAppeared()) return;
    claimButton->interactable = false;
    if (advanced) return;
    // Remembered now because the forced claim runs seconds after the video, and must not depend on
    // what is current by then.
    triggeredRVForRewardIndex = track().currentRewardIndex;
    StravonAdManager::Instance->showRewardAd(StravonAdManager::RewardAdPlacement::VIPLevel,
                                             {this, &VIPRewardUI::handleRewardGranted},
                                             {this, &VIPRewardUI::handleRewardClosed}, claimButton->transform());
}

void VIPRewardUI::handleRewardGranted() {
    if (std::exchange(advanced, true)) return;
    // Without any flags loaded the ad is shown, as it is with audio ads off.
    const bool showAd = !FeatureFlags::Instance || !flags().audioAds;
    GameManager::Instance->transitionToNextLevel(true, showAd, track().handleClaimReward());
}

void VIPRewardUI::handleRewardClosed() {
    // After a boost the player has watched one video for it already.
    if (avoidShowingPercentageBoost) return handleRewardGranted();
    callAfter(KEEP_AFTER_VIDEO_SECONDS, [this] { track().forceClaimReward(triggeredRVForRewardIndex); });
    callAfter(DECLINE_AFTER_VIDEO_SECONDS, [this] { handleNoThanksButtonClick(); });
}

Ref<RewardProgressUI> VIPRewardUI::boost() {
    // Added before the screen opens, so that its OnStart reads the raised percentage.
    track().handleBoostPercentage(RewardManager::VIDEO_BOOST_PERCENT);
    return GameManager::Instance->showRewardUi();
}

void VIPRewardUI::handleDeclined() {
    if (flags().audioAds) showAdOnStart = false;
    track().handleDismissReward();
}

}  // namespace quellor
