/*
 * Carries out what a click on the continue or skip button does. Both kinds of click meet in the
 * one-argument handleButtonClicked, skip only after its video's reward; that records the click,
 * hides the button and starts doContinue, which the step behaviors override. The level behavior
 * extends the click itself instead and moves on to the next level.
 */
#include "posing/continue/continue_button_behaviors.h"

#include "game/flow/game_manager.h"
#include "game/util/transform_utils.h"
#include "posing/blendshape/blend_shape_guide_point.h"
#include "posing/cutscene/cut_scene.h"
#include "posing/ik/ik_progress_provider.h"
#include "posing/level/blend_shape_level.h"
#include "screens/level/blend_shape_gameplay_ui.h"
#include "services/ads/stravon_ad_manager.h"

namespace quellor {

ENUM(ContinueButtonType, Continue, Skip);
COMPONENT(ContinueButtonBehavior, Component, ACTIONS(hideAllGuidePointSprites));
COMPONENT(AdvanceCutSceneContinueButtonBehavior, ContinueButtonBehavior);
COMPONENT(AdvanceIKCutSceneContinueButtonBehavior, AdvanceCutSceneContinueButtonBehavior,
          FIELDS(autoCompletionProgressProviders));
COMPONENT(AdvanceBlendShapeCutSceneContinueButtonBehavior, ContinueButtonBehavior, FIELDS(autocomplete));
COMPONENT(AdvanceLevelContinueButtonBehavior, ContinueButtonBehavior);

void ContinueButtonBehavior::handleButtonClicked(Ref<Button> button, ContinueButtonType type) {
    if (type == ContinueButtonType::Continue) return handleButtonClicked(button);
    StravonAdManager::Instance->showRewardAd(StravonAdManager::RewardAdPlacement::SkipLevel,
                                             {this, [this, button] { handleButtonClicked(button); }}, {}, transform());
}

void ContinueButtonBehavior::handleButtonClicked(Ref<Button> button) {
    GameManager& game = *GameManager::Instance;
    game.handleLevelSkipped();
    if (button) button->object().setActive(false);
    // Read by ShowContinueButtonWithDelay, which may then offer the button sooner in the same
    // level.
    if (game.level) game.level->wasContinueButtonUsed = true;
    // The step may have ended by itself before the video's reward arrived.
    if (object().activeInHierarchy()) start(doContinue());
}

void ContinueButtonBehavior::hideAllGuidePointSprites() {
    if (const auto screen = TransformUtils::findInScene<BlendShapeGameplayUI>(2)) screen->hideAllGuidePointSprites();
}

void ContinueButtonBehavior::advanceCurrentCutScene() {
    const auto level = findParent<BlendShapeLevel>(this);
    // Without a level or a current step there is nothing to end, and the click has no further
    // effect.
    if (level && level->currentCutScene) level->currentCutScene->advanceCutSceneByContinueButton();
}

Routine AdvanceCutSceneContinueButtonBehavior::doContinue() {
    co_await nextFrame();
    advanceCurrentCutScene();
}

Routine AdvanceBlendShapeCutSceneContinueButtonBehavior::doContinue() {
    if (autocomplete) {
        for (const auto& point : findAll<BlendShapeGuidePoint>(findParent<Level>(this), 10)) {
            hideAllGuidePointSprites();
            point->autocomplete(0.25f);
        }
        // The slides take 0.25 seconds and begin at the end of the frame, so this wait leaves them
        // time to finish before the step ends.
        co_await seconds(0.5f);
    }
    advanceCurrentCutScene();
}

void AdvanceLevelContinueButtonBehavior::handleButtonClicked(Ref<Button> button) {
    // Runs first for the bookkeeping; its doContinue is the empty one, so no step is advanced on
    // the way.
    ContinueButtonBehavior::handleButtonClicked(std::move(button));
    const auto level = findParent<Level>(this);
    if (!level) return;
    // A level that carries ReplayedLevel leaves the level index where it is, so playing it again
    // does not move the player forward.
    const bool replayed = static_cast<bool>(level->get<ReplayedLevel>());
    GameManager::Instance->handleAdvanceLevel(/*shouldTransition=*/true, /*shouldIncrementLevelIndex=*/!replayed,
                                              /*allowShowingRewadUi=*/true, /*showAd=*/true);
}

}  // namespace quellor
