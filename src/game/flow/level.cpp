/*
 * Keeps a level's end state and tells the game flow how it went. On creation a level starts the
 * timer that saves its name and settles multi-touch from the feature flags. That saved name is
 * what shouldLevelBeSkipped compares after the next launch. Both finish methods go through
 * finish(), which lets the first call through and turns later ones away.
 */
#include "game/flow/level.h"

#include "engine/input/input.h"
#include "engine/storage/settings.h"
#include "game/flow/game_manager.h"
#include "game/switches/feature_flags.h"
#include "game/util/transform_utils.h"
#include "posing/touch/input_manager.h"
#include "screens/meta/packs/special_level_pack_manager.h"

namespace quellor {
namespace {

constexpr float LAST_PLAYED_SECONDS = 5;
constexpr float LAUNCH_SKIP_SECONDS = 3;

}  // namespace

COMPONENT(Level, Component,
          FIELDS(finished, specialLevelPackManager, isSpecialLevel, specialLevelPackName, levelIndex,
                 wasContinueButtonUsed, multiTouch),
          ACTIONS(finishLevelWithSuccess, finishLevelWithFailure, forceFinishWithFailure, handleFinishLineTouched,
                  handlePlayerDived, handleSkip));
COMPONENT(ReplayedLevel, Component);
COMPONENT(DifficultLevel, Component);
COMPONENT(LongLevel, Component);
COMPONENT(LevelWithLongInitialization, Component);

Ref<Level> TransformExtensions::findLevelParent(AnyTransform from) {
    return findParent<Level>(from, false);
}

void Level::OnCreate() {
    inputManager = find<InputManager>(this);
    start(doMarkAsLastPlayed());
    // Without feature flags the multi-touch field and the input setting stay as they are.
    if (!FeatureFlags::Instance) return;
    multiTouch = flags().doubleTouch;
    if (multiTouch && GameManager::Instance) guard([&] { applyMultiTouch(); });
}

void Level::applyMultiTouch() {
    // The flag only opens the way here; a DoNotAllowMultiTouch component on the level overrules
    // it. The result is written even when it is false, which clears a setting left on by an
    // earlier level.
    multiTouch = !get<DoNotAllowMultiTouch>();
    input().multiTouchEnabled = multiTouch;
    GameManager::Instance->supportMultiTouch = multiTouch;
}

Routine Level::doMarkAsLastPlayed() {
    co_await seconds(LAST_PLAYED_SECONDS);
    settings().setString(lastPlayedLevelConfig, name());
    settings().flush();
}

bool Level::shouldLevelBeSkipped() {
    try {
        // All conditions must hold. A difficult level with the saved name is skipped 2 seconds
        // after the start time, but no longer at exactly 3.
        return FeatureFlags::Instance && flags().autoSkipHardLevelOnLaunch && get<DifficultLevel>() &&
               Time::now() - GameManager::Instance->startTime < LAUNCH_SKIP_SECONDS &&
               settings().getString(lastPlayedLevelConfig) == name();
    } catch (const std::exception& error) {
        logError("Error in shouldLevelBeSkipped {}", error.what());
        logError(error.what());
        return false;
    }
}

bool Level::finish() {
    // The flag is set before handleFinished runs, so a finish call made from inside that handler
    // returns false instead of recursing.
    if (std::exchange(finished, true)) return false;
    handleFinished();
    return true;
}

bool Level::finishLevelWithSuccess() {
    return finish();
}

bool Level::finishLevelWithFailure() {
    if (!finish()) return false;
    GameManager::Instance->handleLevelFailed("Level failed");
    return true;
}

}  // namespace quellor
