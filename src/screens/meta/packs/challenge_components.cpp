/*
 * Lets levels unlock, present and sum up the challenges, with the progress itself kept in
 * `ChallengesLevelPackManager`. One component unlocks a challenge as its level starts, another
 * takes over a level's completion to present a locked one, and a third adapts the completion
 * screen to a challenge level. The first two open the presenting screen through one helper, which
 * sets the ad that belongs to the challenge type.
 */
#include "screens/meta/packs/challenge_components.h"

#include "game/flow/game_manager.h"
#include "game/switches/feature_flags.h"
#include "game/util/transform_utils.h"
#include "posing/level/blend_shape_level.h"
#include "screens/level/blend_shape_complete_ui.h"
#include "screens/level/progression_panel.h"
#include "screens/meta/packs/challenges_level_pack_manager.h"

namespace quellor {
namespace {

using ChallengeType = ChallengesPanel::ChallengeType;

ChallengesLevelPackManager& challenges() {
    return *ChallengesLevelPackManager::Instance;
}

Ref<SpecialLevelAdUI> showAdvertisement(ChallengeType type) {
    Ref<SpecialLevelAdUI> screen = GameManager::Instance->showSpecialLevelPackAdUi();
    screen->specialLevelAd = ChallengesLevelPackManager::getSpecialLevelAd(type);
    return screen;
}

}  // namespace

COMPONENT(UnlockChallenge, Component, FIELDS(challengeType, advertise, goToStoryWhenNoThanksClicked));
COMPONENT(AdvertiseChallengeAtCompletion, Component,
          FIELDS(challengeType, advertiseOnlyIfSquidEarlyFeature, advertiseOnlyIfSpecialAdProgressionNotIntercepted));
COMPONENT(ChallengeLevelCompletionUICustomization, CompletionUICustomization,
          FIELDS(progressionCirclePrefab, challengeType, continueChallenge));

void UnlockChallenge::OnStart() {
    // An unlocked challenge ends it here, so replaying the level neither claims nor presents it
    // again.
    if (!flags().weddingPhotoShoot || challenges().isChallengeUnlocked(challengeType)) return;
    // Claimed and saved before the screen opens, so the unlock does not depend on what the player
    // does there.
    challenges().handleClaimedChallenge(challengeType);
    if (!advertise) return;
    challenges().addExclamationMark(challengeType);
    showAdvertisement(challengeType)->goToStoryWhenNoThanksClicked = goToStoryWhenNoThanksClicked;
}

// When a check fails, this component installs no handler and the level's completion is left as it
// was.
void AdvertiseChallengeAtCompletion::OnCreate() {
    if (advertiseOnlyIfSquidEarlyFeature && !flags().squidEarly) return;
    if (challengeType == ChallengeType::Squid && challenges().wasSquidChallengeAdvertised) return;
    get<BlendShapeLevel>()->willInterceptCompletion = {this, &AdvertiseChallengeAtCompletion::handleCompletion};
}

void AdvertiseChallengeAtCompletion::handleCompletion() {
    // Needed for an unlocked challenge as well, for which `addExclamationMark` is not called to
    // set it.
    challenges().challengeTypeInFocus = challengeType;
    const bool unlocked = challenges().isChallengeUnlocked(challengeType);
    if (challengeType == ChallengeType::Squid) challenges().handleAdvertisedSquidChallenge();
    if (!unlocked) challenges().addExclamationMark(challengeType);

    const auto level = get<BlendShapeLevel>();
    // When this call takes over the advancement, neither the transition nor the screen below may
    // follow.
    if (level && advertiseOnlyIfSpecialAdProgressionNotIntercepted && level->tryInterceptSpecialAdLevelAdvancement()) {
        return;
    }
    if (unlocked) return GameManager::Instance->transitionToNextLevel(true, true);
    showAdvertisement(challengeType);
}

void ChallengeLevelCompletionUICustomization::customize(BlendShapeCompleteUI& ui) {
    for (const auto& label : findAll<LocalizedText>(ui.continueButton)) label->setString(continueChallenge);
    showProgress(*ui.progressionPanel);
    // With no entry of its own, the screen's localized text leaves the fallback standing.
    ui.titleText->text = getLocalizationFallbackString();
    ui.titleText->get<LocalizedText>()->setString(localizedString);
}

void ChallengeLevelCompletionUICustomization::showProgress(ProgressionPanel& panel) const {
    const int rounds = challenges().getNumberOfAvailableLevels(challengeType);
    const int done = challenges().getNumberOfCompletedLevels(challengeType);
    // Also ends here when there are no rounds at all; the panel is then left as it was.
    if (done >= rounds) return;
    if (progressionCirclePrefab) panel.progressionCirclePrefab = progressionCirclePrefab;
    panel.object().setActive(true);
    panel.hideGreenLine();
    // With 6 rounds and 2 done, circles 0 and 1 get `makeGreen(false)`, circle 2 gets
    // `makeGreen(true)` and the last three are left as added.
    for (int round = 0; round < rounds; ++round) {
        const Ref<ProgressionCircle> circle = panel.addCircle();
        if (round <= done) circle->makeGreen(round == done);
    }
}

}  // namespace quellor
