/*
 * Offers three challenges, each with a tile, a showcase and its own texts. The one in focus is
 * kept in the challenge manager rather than in the panel, and refreshButtons redraws everything
 * from that state. Pressing a tile brings it into focus, and pressing it again plays or claims it.
 * A claim goes through a rewarded ad unless the challenge needs none, and ends in
 * handlePlayButtonClick, which loads the level of the challenge in focus.
 */
#include "screens/store/challenges_panel.h"

#include "game/switches/feature_flags.h"
#include "screens/meta/packs/challenges_level_pack_manager.h"
#include "screens/meta/vip/reward_scene.h"
#include "services/ads/stravon_ad_manager.h"

namespace quellor {
namespace {

using enum ChallengesPanel::ChallengeType;
using enum UIStoreButton::StoreButtonState;

ChallengesLevelPackManager& manager() {
    return *ChallengesLevelPackManager::Instance;
}

}  // namespace

ENUM(ChallengesPanel::ChallengeType, Crate, Squid, WeddingPhotoShoot);
COMPONENT(ChallengesPanel, UIStorePanel,
          FIELDS(crateChallengeButton, squidChallengeButton, weddingPhotoShootChallengeButton, claimButton, playButton,
                 crateRewardScenePrefab, squidRewardScenePrefab, weddingPhotoShootRewardScenePrefab, claimButtonText,
                 milkCrateChallengeTitle, squidChallengeTitle, weddingPhotoShootChallengeTitle,
                 milkCrateChallengeButtonLabel, squidChallengeButtonLabel, weddingPhotoShootChallengeButtonLabel),
          ACTIONS(refreshButtons, handlePlayButtonClick, handleClaimButtonClick));

void ChallengesPanel::OnStart() {
    playButton->onClick.add(this, &ChallengesPanel::handlePlayButtonClick);
    claimButton->onClick.add(this, &ChallengesPanel::handleClaimButtonClick);
    crateChallengeButton->button->onClick.add(this, &ChallengesPanel::handleCrateChallengeButtonClick);
    squidChallengeButton->button->onClick.add(this, &ChallengesPanel::handleSquidChallengeButtonClick);
    weddingPhotoShootChallengeButton->button->onClick.add(
        this, &ChallengesPanel::handleWeddingPhotoShootChallengeButtonClick);
    if (manager().weddingPhotoShootExclamationMark) {
        UIStore::showExclamationMark(weddingPhotoShootChallengeButton->transform());
    }
    if (manager().crateExclamationMark) UIStore::showExclamationMark(crateChallengeButton->transform());
    wiggleButton(claimButton);
}

// Gathers the separate fields into one table, so that refreshButtons can treat the three alike. It
// is built anew on each call and so follows the current field values.
std::array<ChallengesPanel::Challenge, 3> ChallengesPanel::challenges() const {
    return {
        {{Crate, crateChallengeButton, crateRewardScenePrefab, milkCrateChallengeTitle, milkCrateChallengeButtonLabel},
         {Squid, squidChallengeButton, squidRewardScenePrefab, squidChallengeTitle, squidChallengeButtonLabel},
         {WeddingPhotoShoot, weddingPhotoShootChallengeButton, weddingPhotoShootRewardScenePrefab,
          weddingPhotoShootChallengeTitle, weddingPhotoShootChallengeButtonLabel}}};
}

void ChallengesPanel::setStorePanelActive(bool active) {
    if (!active) return;
    refreshButtons();
    // Reading the request also clears it, so the automatic press happens once. It comes after the
    // refresh, when the buttons match the challenge in focus.
    if (std::exchange(uiStore->autoClickClaimButtonOnStart, false)) handleClaimButtonClick();
}

void ChallengesPanel::refreshButtons() {
    // Everything is put away first, because only the challenge in focus turns a button and a
    // showcase back on.
    claimButton->object().setActive(false);
    playButton->object().setActive(false);
    uiStore->setRewardScenePrefab(nullptr);
    for (const Challenge& challenge : challenges()) {
        const bool inFocus = challenge.type == manager().challengeTypeInFocus;
        const bool finished = manager().isChallengeFinished(challenge.type);
        if (inFocus) showInFocus(challenge);
        // A finished challenge and the one in focus share the selected look; the checkmark tells
        // them apart.
        challenge.button->setButtonState(inFocus || finished ? AvailableAndSelected : AvailableAndUnselected);
        challenge.button->setShowCheckmarkIcon(finished);
    }
}

void ChallengesPanel::showInFocus(const Challenge& challenge) {
    uiStore->setTitle(challenge.title);
    (manager().isChallengeUnlocked(challenge.type) ? playButton : claimButton)->object().setActive(true);
    challenge.button->setShowVideoAdIcon(false);
    uiStore->setRewardScenePrefab(challenge.rewardScene);
    claimButtonText->setString(challenge.claimLabel);
}

void ChallengesPanel::handleChallengeButtonClick(ChallengeType type) {
    // The exchange stores the new focus and yields the old one. With Crate in focus, a press on
    // Squid differs and only refreshes; a second press on Squid matches and goes on to play or
    // claim.
    if (std::exchange(manager().challengeTypeInFocus, type) != type) {
        refreshButtons();
    } else if (manager().isChallengeUnlocked(type)) {
        handlePlayButtonClick();
    } else {
        handleClaimButtonClick();
    }
}

void ChallengesPanel::handlePlayButtonClick() {
    switch (manager().challengeTypeInFocus) {
        case Crate: return uiStore->loadSpecialLevel(manager().getCrateChallengeLevelDefinition());
        case Squid:
            // Claiming can lead here without a video when `squidRv` is off, so the unlock is
            // recorded here before the level loads. After a video, unlockAndPlay has already made
            // its claim.
            if (!manager().squidChallengeUnlocked) manager().handleClaimedSquidChallenge();
            return uiStore->loadSpecialLevel(manager().getSquidChallengeLevelDefinition());
        case WeddingPhotoShoot:
            const Ref<LevelDefinition> entry = manager().getWeddingPhotoShootChallengeLevelDefinition();
            // When play is to lead on to the story, the level is loaded by the call without an ad.
            if (manager().goToStoryWhenWeddingPhotoShootComplete) return uiStore->loadSpecialLevelWithoutAd(entry);
            return uiStore->loadSpecialLevel(entry);
    }
}

void ChallengesPanel::handleClaimButtonClick() {
    const ChallengeType type = manager().challengeTypeInFocus;
    // Two cases skip the video: Squid while its switch is off, and a wedding shoot that is already
    // unlocked. Crate goes on to the ad.
    if ((type == Squid && !flags().squidRv) || (type == WeddingPhotoShoot && manager().isChallengeUnlocked(type))) {
        return handlePlayButtonClick();
    }
    // Keeps a copy of the type, so the video pays for the challenge it was started for even if the
    // focus has moved since.
    const auto unlockAndPlay = [this, type] {
        // Claims before playing, since handlePlayButtonClick checks whether Squid is unlocked.
        manager().handleClaimedChallenge(type);
        handlePlayButtonClick();
        // Also the callback for a closed ad, so both outcomes run it.
        handleRewardAdClosed();
    };
    StravonAdManager::Instance->showRewardAd(StravonAdManager::RewardAdPlacement::Challenge, {this, unlockAndPlay},
                                             {this, &ChallengesPanel::handleRewardAdClosed}, claimButton->transform());
}

}  // namespace quellor
