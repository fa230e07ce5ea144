/*
 * Runs the screen after a loss. On start it shows the exit panel for a special level, lets a
 * customization on the level alter the screen and plays the fail sound. Skipping goes through a
 * reward ad: the click only asks for the ad, and the level advances in `handleRewardGranted`, the
 * callback handed over with that request.
 */
#include "screens/level/blend_shape_game_over_ui.h"

#include "engine/localization/localized_text.h"
#include "game/flow/game_manager.h"
#include "screens/level/completion_customizations.h"
#include "services/ads/stravon_ad_manager.h"
#include "services/audio/audio_manager.h"

namespace quellor {

COMPONENT(BlendShapeGameOverUI, UIManager, FIELDS(skipButton, exitButtonPanel, titleText),
          ACTIONS(handleSkipButtonClicked, handleExitClick));

void BlendShapeGameOverUI::OnStart() {
    const Ref<Level> level = GameManager::Instance->level;
    exitButtonPanel->setActive(level && level->isSpecialLevel);
    if (const auto custom = level ? level->get<FailUICustomization>() : nullptr) custom->customize(*this);
    AudioManager::Instance->play(AudioManager::FAIL);
    UIManager::OnStart();
}

void BlendShapeGameOverUI::handleSkipButtonClicked() {
    // Disabled before the ad is requested, so that a second tap cannot ask for another one.
    skipButton->interactable = false;
    StravonAdManager::Instance->showRewardAd(StravonAdManager::RewardAdPlacement::SkipLevel,
                                             {this, &BlendShapeGameOverUI::handleRewardGranted}, {},
                                             skipButton->transform());
}

void BlendShapeGameOverUI::handleRewardGranted() {
    GameManager& game = *GameManager::Instance;
    game.handleLevelSkipped();
    // A level that carries `ReplayedLevel` advances without moving the level index. With no level
    // loaded this is false, and the index moves.
    const bool replayed = game.level && game.level->get<ReplayedLevel>();
    game.handleAdvanceLevel(/*shouldTransition=*/true, /*shouldIncrementLevelIndex=*/!replayed,
                            /*allowShowingRewadUi=*/false, /*showAd=*/false);
}

void BlendShapeGameOverUI::handleExitClick() {
    GameManager::Instance->transitionToNextLevel(true, true);
}

void BlendShapeGameOverUI::setSubtitle(const LocalizedString& localizedString, const std::string& fallback) {
    const auto localized = titleText->get<LocalizedText>();
    if (!localized) {
        titleText->text = fallback;
        return;
    }
    // The entry is set before the component is enabled, so a disabled one does not come on with
    // its earlier entry.
    localized->setString(localizedString);
    localized->setEnabled(true);
}

}  // namespace quellor
