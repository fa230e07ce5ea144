// GameManager: a level's outcomes, and the ways on from them.

#include "device/publisher.h"
#include "game/catalogue/level_definition.h"
#include "game/flow/game_manager.h"
#include "game/switches/feature_flags.h"
#include "game/util/transform_utils.h"
#include "screens/framework/ui_transition.h"
#include "screens/level/ui_complete.h"
#include "screens/meta/advertising/special_level_ad_progression_ui.h"
#include "screens/meta/packs/challenges_level_pack_manager.h"
#include "screens/meta/packs/level_pack_managers.h"
#include "screens/meta/packs/love_story_level_pack_manager.h"
#include "screens/meta/vip/reward_manager.h"
#include "screens/meta/vip/vip_reward_ui.h"
#include "services/ads/stravon_ad_manager.h"

namespace quellor {
namespace {

// Turns the result of a level into the next screen or the next load. Completion and failure put up
// a screen and tell the sinks; restarting, resetting and advancing lead to reloadLevel, usually
// run by a transition as its callback. handleAdvanceLevel gives the level's own hooks, then the
// progress and reward screens, a chance to take over before it moves on. levelIndex is changed
// before a reload is asked for, because a reload without an entry reads it.
constexpr int EXCESSIVE_FAILURES = 3;

void markAllContentAsNew() {
    LoveStoryLevelPackManager::Instance->addExclamationMark();
    LovePosesLevelPackManager::Instance->addExclamationMark();
    PoleDancingLevelPackManager::Instance->addExclamationMark();
    ChallengesLevelPackManager::Instance->addExclamationMark();
    CoupleDancingLevelPackManager::Instance->addExclamationMark();
    RewardManager::Instance->addExclamationMark();
}

}  // namespace

void GameManager::handleLevelStarted() {
    hideUi();
    loadGameplay();
}

void GameManager::handleLevelComplete() {
    // A level that was left for the store runs on until the frame is over.
    if (!level) return;
    hideUi();
    // Looks first for the hidden copy that precreateCompletionUi prepared.
    Ref<UIComplete> screen = TransformUtils::findInScene<UIComplete>(1, true);
    if (!screen) screen = instantiate(gameCompleteUiPrefab);
    screen->object().setActive(true);
    screen->showAdOnStart = flags().adBeforeWin;
    ui = screen;
    issueLevelCompletedAnalyticsEvent();
}

void GameManager::handleLevelFailed(const std::string& reason) {
    if (!level) return;
    ++numberOfLevelFailsInARow;
    showUi(gameOverUiPrefab);
    issueLevelFailedAnalyticsEvent(reason);
    // Goes out at the third failure in a row and again at each later one, with counts 3, 4, 5 and
    // so on.
    if (numberOfLevelFailsInARow >= EXCESSIVE_FAILURES) issueExcessiveFailuresInARowAnalyticsEvent();
}

void GameManager::handleRestartGame(bool issueRestartAnalyticsEvent, bool allowShowingAd) {
    if (level && !level->canRestartLevel()) return;
    hideUi();
    if (level) level->cancel();
    if (level && level->willInterceptRestart) {
        // The hook replaces only the reload; the restart event and the ad call below still follow.
        level->willInterceptRestart();
    } else {
        instantiate(gameTransition)->transition([self = Ref<GameManager>(this)] { return self->doRestartLevel(); });
    }
    if (issueRestartAnalyticsEvent) issueLevelRestartdAnalyticsEvent();
    if (allowShowingAd) StravonAdManager::Instance->handleLevelLoaded();
}

Routine GameManager::doRestartLevel() {
    // The level may have been unloaded while the screen was being covered.
    if (!level) return reloadLevel();
    // The replay mark was used up by the first load and the component goes with the old level, so
    // it is set again before reloading. The level's own index is used because it can differ from
    // the main line: a player at 40 who replays 12 restarts 12, and levelIndex stays 40.
    if (level->get<ReplayedLevel>()) nextLoadedLevelIsReplayed = true;
    return reloadLevel(level->levelIndex);
}

void GameManager::handleResetGame() {
    hideUi();
    levelIndex = 1;
    reloadBehind(instantiate(gameTransition));
}

void GameManager::handleAdvanceStore() {
    hideUi();
    const Ref<UITransition> transition = instantiate(gameTransition);
    transition->color = Color::BLACK;
    reloadBehind(transition);
}

void GameManager::handleAdvanceLevel(bool shouldTransition, bool shouldIncrementLevelIndex, bool allowShowingRewadUi,
                                     bool showAd, Ref<UITransition> optionalTransitionInstance) {
    if (shouldIncrementLevelIndex && level) guard([&] { level->willInterceptPreCompletion(); });
    const bool special = isSpecialLevelLoaded();
    if (special) logInfo("GameManager.handleAdvanceLevel(): Level index is not incremented (special level)");
    // Comes before the hook and the reward screens, so the new index is already saved if one of
    // them takes over.
    if (!special && shouldIncrementLevelIndex) incrementLevelIndex();
    if (tryInterceptCompletion() || (!special && allowShowingRewadUi && tryShowProgressUi(showAd))) return;
    transitionToNextLevel(shouldTransition, showAd, nullptr, std::move(optionalTransitionInstance));
}

// True means that the hook has taken charge of what comes next, and the caller must not load a
// level itself.
bool GameManager::tryInterceptCompletion() const {
    if (!level || !level->willInterceptCompletion) return false;
    level->willInterceptCompletion();
    return true;
}

bool GameManager::tryShowProgressUi(bool showAd) {
    const auto item = SpecialAdProgressionItemModel::tryGetAvailableSpecialAdProgression();
    if (item && !item->shouldSkip()) {
        showSpecialLevelAdProgressionUi(item)->showAdOnStart = showAd;
        return true;
    }
    // Reached only when no progression item was shown, so a level that led to one is not reported
    // to RewardManager here. The report comes before the query, which may depend on it.
    RewardManager::Instance->handleLevelAdvanced();
    if (!RewardManager::Instance->getCurrentReward()) return false;
    showRewardUi()->showAdOnStart = showAd;
    return true;
}

void GameManager::transitionToNextLevel(bool shouldTransition, bool showAd,
                                        Ref<LevelDefinition> optionalLevelDefinition,
                                        Ref<UITransition> optionalTransitionInstance) {
    hideUi();
    if (shouldTransition) {
        reloadBehind(optionalTransitionInstance ? optionalTransitionInstance : instantiate(gameTransition),
                     std::move(optionalLevelDefinition));
    } else {
        start(reloadLevel(std::move(optionalLevelDefinition)));
    }
    if (showAd) StravonAdManager::Instance->handleLevelLoaded();
}

void GameManager::reloadBehind(const Ref<UITransition>& transition, Ref<LevelDefinition> optionalLevelDefinition) {
    // The callback can run after this call has returned, so it holds the entry by value.
    transition->transition([self = Ref<GameManager>(this), entry = std::move(optionalLevelDefinition)] {
        return self->reloadLevel(entry);
    });
}

void GameManager::replayLevel(Ref<LevelDefinition> definition) {
    // The current level goes through the normal main-line path, without an entry, and so can still
    // be skipped. Any other one is marked as replayed, which instantiateLevel turns into a
    // ReplayedLevel component, and levelIndex does not move.
    const bool isCurrent = definition->levelIndex == levelIndex;
    if (!isCurrent) nextLoadedLevelIsReplayed = true;
    transitionToNextLevel(true, StravonAdManager::Instance->requireAdWhenNavigatingToNextLevel,
                          isCurrent ? nullptr : definition);
}

bool GameManager::incrementLevelIndex() {
    if (isSpecialLevelLoaded()) return false;
    wasLevelIndexDecrementedSinceLastIncrement = false;
    // With 100 levels, winning 100 leads to 101, the start of the second pass, and winning 101
    // leads to 102, which is the value tested below.
    levelIndex = nextIndex();
    saveLevelIndex();
    // The first level of the second pass has just been won.
    if (levelIndex == maxLevelIndex + 2) markAllContentAsNew();
    return true;
}

bool GameManager::decrementLevelIndex() {
    if (isSpecialLevelLoaded()) return false;
    wasLevelIndexDecrementedSinceLastIncrement = true;
    // Changes the index in memory only; unlike incrementLevelIndex it does not save, which is left
    // to the next load.
    --levelIndex;
    return true;
}

Routine GameManager::requestReview() {
    co_await nextFrame();
    device::publisher().requestRating();
}

}  // namespace quellor
