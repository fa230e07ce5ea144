/*
 * Plays out the end of a level in timed steps: the win is reported to the level first, then the
 * effects go off, then a virtual hook passes control to the game manager. The automatic variant
 * replaces just that hook, so both kinds share the timing and the celebration. The places for the
 * effects are looked up in the scene when they are needed, so they need no registration.
 */
#include "posing/cutscene/completion_cut_scenes.h"

#include "game/flow/game_manager.h"
#include "game/util/transform_utils.h"
#include "posing/level/blend_shape_level.h"
#include "screens/framework/ui_circle_transition.h"
#include "services/audio/audio_manager.h"
#include "services/haptics/vibration_manager.h"

namespace quellor {
namespace {

constexpr float HAPPY_VOICE_DELAY = 0.5f;

}  // namespace

ENUM(LevelCompletionCelebration::CelebrationType, Normal, Love);
COMPONENT(LevelCompletionCelebration, CutScene, FIELDS(normalEffectPrefab, loveEffectPrefab), ACTIONS(celebrate));
COMPONENT(LevelCompletionCutScene, CutScene,
          FIELDS(delayBeforeShowingConfetti, delayBeforeCompletion, playRandomHappyVoice, celebrationType),
          ACTIONS(handleLevelComplete));
COMPONENT(AutomaticLevelCompletionCutScene, LevelCompletionCutScene,
          FIELDS(circleTransitionTransform, transitionPrefab));

void LevelCompletionCelebration::celebrate(CelebrationType type) {
    // Anything but `Normal` takes the love prefab, so a new enum value would show that one until
    // it gets a case here.
    const Ref<Object>& prefab = type == CelebrationType::Normal ? normalEffectPrefab : loveEffectPrefab;
    instantiate(prefab, transform().position(), transform().rotation(), transform());
}

Routine LevelCompletionCutScene::OnStartRoutine() {
    // Comes before the first wait, so the win is reported even if the routine never gets past its
    // delays.
    level->finishLevelWithSuccess();
    co_await seconds(delayBeforeShowingConfetti);
    celebrate();
    co_await seconds(delayBeforeCompletion);
    handleLevelComplete();
}

void LevelCompletionCutScene::celebrate() {
    if (AudioManager::Instance) AudioManager::Instance->playLevelComplete();
    List<Ref<LevelCompletionCelebration>> celebrations;
    TransformUtils::findAllInScene(celebrations, 3);
    for (const auto& celebration : celebrations) celebration->celebrate(celebrationType);
    guard([] { VibrationManager::vibrateSuccess(); });
    // Runs as a routine of its own, so its half second does not lengthen the wait before
    // completion: with the default delays the voice comes at 0.5 s and the handover at 1.5 s.
    if (playRandomHappyVoice) start(doPlayHappyVoice());
}

Routine LevelCompletionCutScene::doPlayHappyVoice() {
    co_await seconds(HAPPY_VOICE_DELAY);
    if (AudioManager::Instance) AudioManager::Instance->playHappyVoice();
}

void LevelCompletionCutScene::handleLevelComplete() {
    GameManager::Instance->handleLevelComplete();
}

void AutomaticLevelCompletionCutScene::handleLevelComplete() {
    GameManager::Instance->handleAdvanceLevel(/*shouldTransition=*/true, /*shouldIncrementLevelIndex=*/false,
                                              /*allowShowingRewadUi=*/false, /*showAd=*/false);
}

}  // namespace quellor
