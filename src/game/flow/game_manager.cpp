// GameManager: start-up and the choice of the main-line list.

#include "game/flow/game_manager.h"

#include "engine/input/input.h"
#include "engine/storage/settings.h"
#include "game/analytics/analytics_helper.h"
#include "game/catalogue/level_definition_list.h"
#include "game/switches/feature_flags.h"
#include "game/util/persistence_utils.h"
#include "game/util/transform_utils.h"
#include "screens/dialogs/ui_modal_text_dialog.h"
#include "screens/framework/ui_transition.h"
#include "screens/level/ui_complete.h"
#include "screens/level/ui_gameplay.h"
#include "screens/meta/advertising/special_level_ad_progression_ui.h"
#include "screens/meta/advertising/special_level_ad_ui.h"
#include "screens/meta/packs/level_pack_managers.h"
#include "screens/meta/packs/love_story_level_pack_manager.h"
#include "screens/meta/seasons/seasonal_reward_model.h"
#include "screens/meta/vip/vip_reward_ui.h"
#include "screens/selection/level_selection_ui.h"
#include "screens/selection/story_selection_ui.h"
#include "screens/store/ui_store.h"
#include "services/offline/internet_required_ui.h"

namespace quellor {
namespace {

// Brings the game up and keeps the live list of levels in step with the switches and the player's
// position. OnCreate publishes Instance and reads the saved index; OnStart then settles levelsA
// and levelsB, builds the list and starts the first load. Later lookups through getLevelDefinition
// call refreshLevels first, so a changed switch or a new pass past the end takes effect there.
// levelIndex, maxLevelIndex and levelsPrefab carry this state between calls.
constexpr auto UPGRADED_KEY = "upgradeToComp3";
constexpr int LAST_UPGRADED_LEVEL_INDEX = 103;
constexpr int LAST_OLD_STORY_CHAPTER = 7;
constexpr float STORY_ADVERTISEMENT_SECONDS = 0.5f;
constexpr int FRAMES_PER_SECOND = 60;

}  // namespace

COMPONENT(GameManager, Component,
          FIELDS(gameName, internetRequiredUI, productionDebugConsole, rewardUiPrefab, specialLevelAdProgressionUI,
                 specialLevelAdUI, gameStartUiPrefab, gameCompleteUiPrefab, gameOverUiPrefab, gameplayUiPrefab,
                 gameTransition, storeUiPrefab, modalTextDialogUI, storySelectionUI, levelSelectionUI, levelIndex,
                 loadLevelOnStart, showStartUIWhenLevelLoads, multiTouchEnabled, analyticsHelpers,
                 levelsAcompatibilityV0, levelsBcompatibilityV0, levelsAcompatibilityV1, levelsBcompatibilityV1,
                 levelsCompatibilityV2, levelsForVaryingProgression, levelsForVaryingProgressionAndMildLovePoses,
                 levelsWithWeddingPhotoShoot, levelsCompatibilityV4Seed1, levelsCompatibilityV4Seed2,
                 levelsCompatibilityV4Seed3, seasonalRewardModel, gameOpenTransitionColor, crossPromo,
                 indexToStartShowingStoreButton),
          ACTIONS(loadNextLevel, loadPrevLevel, handleLevelStarted, handleResetGame, handleAdvanceStore, hideModal));
RESET_EACH_RUN(GameManager::forceSztuczka);

Ref<GameManager> TransformExtensions::getGameManager() {
    return TransformUtils::findInScene<GameManager>(1);
}

void GameManager::OnCreate() {
    Instance = this;
    levelIndex = settings().getInt(LEVEL_INDEX_KEY, levelIndex);
}

void GameManager::OnStart() {
    if (flags().firstLaunch) flags().acknowledgeFirstLaunch();
    pickCandidateLists();

    logInfo("Starting GameManager. Logging enabled: {}", flags().debugLoggingEnabled);
    if (!flags().debugLoggingEnabled) setLogEnabled(false);
    input().touchesActAsPointer = true;
    input().multiTouchEnabled = multiTouchEnabled;
    Run::current().targetFrameRate = FRAMES_PER_SECOND;
    for (const auto& sink : object().getAll<AnalyticsHelper>()) analyticsHelpers.push_back(sink);
    logInfo("Found analytics helpers: {}", analyticsHelpers.count());

    // Needs the candidates from pickCandidateLists. While maxLevelIndex is still 0, isLevelsLooped
    // is false, so the regular list is built even for a player past the end; the next refresh,
    // with the count known, can swap it.
    refreshLevels();
    logInfo("GameManager.Start() level index: {} load level on start:  {}", levelIndex, loadLevelOnStart);
    if (loadLevelOnStart) loadFirstLevel();
    initialized = true;
    precreateCompletionUi();
    startTime = Time::now();
}

// Versions 0 to 2 index the two arrays, so the range check has to come first: version 1 takes the
// two V1 lists, while 3 or -1 takes the varying progression. With version 2 both candidates are
// the same list, and abLevelOrder then makes no difference.
void GameManager::pickCandidateLists() {
    const int version = flags().compatibilityVersion;
    if (version < 0 || version > 2) {
        levelsA = levelsB = levelsForVaryingProgression;
        if (LovePosesLevelPackManager::shouldUseMildLovePoses()) levelsB = levelsForVaryingProgressionAndMildLovePoses;
        return;
    }
    const Ref<Object> listsA[] = {levelsAcompatibilityV0, levelsAcompatibilityV1, levelsCompatibilityV2};
    const Ref<Object> listsB[] = {levelsBcompatibilityV0, levelsBcompatibilityV1, levelsCompatibilityV2};
    levelsA = listsA[version]->get<LevelDefinitionList>();
    levelsB = listsB[version]->get<LevelDefinitionList>();
    if (version < 2) flags().lessNoisyStore = false;
    attemptUpgradeToCompatibility3(version);
}

void GameManager::attemptUpgradeToCompatibility3(int fromCompatibility) {
    if (PersistenceUtils::getBool(UPGRADED_KEY, false)) return;
    // The mark is set before the work, so later calls return at the check above.
    PersistenceUtils::setBool(UPGRADED_KEY, true);
    levelIndex = std::min(levelIndex, LAST_UPGRADED_LEVEL_INDEX);
    // After the cap, equality means the index was 103 or more: 250 becomes 103 and leads to the
    // advertisement, while 40 stays 40 and leads to it only through the purchased chapters.
    if (levelIndex == LAST_UPGRADED_LEVEL_INDEX ||
        LoveStoryLevelPackManager::Instance->getHighestPurchasedIndex() >= LAST_OLD_STORY_CHAPTER) {
        start(doAdvertiseStory());
    }
    logInfo("Upgraded to compatibility 3 from {}", fromCompatibility);
}

Routine GameManager::doAdvertiseStory() {
    co_await seconds(STORY_ADVERTISEMENT_SECONDS);
    showSpecialLevelPackAdUi()->specialLevelAd = SpecialLevelAdUI::SpecialLevelAd::LoveStory;
}

void GameManager::loadFirstLevel() {
    if (seasonalRewardModel && seasonalRewardModel->interceptInitialization()) return;
    const Ref<UITransition> opening = instantiate(gameTransition);
    opening->transitionInDuration = 0;
    opening->color = gameOpenTransitionColor;
    reloadBehind(opening);
}

void GameManager::precreateCompletionUi() {
    if (TransformUtils::findInScene<UIComplete>(1, true)) return;
    // The copy takes its active state from the template, so switching the template off first gives
    // a completion screen that stays hidden until handleLevelComplete activates it. The template
    // is switched back on because handleLevelComplete may copy it again.
    gameCompleteUiPrefab->object().setActive(false);
    instantiate(gameCompleteUiPrefab);
    gameCompleteUiPrefab->object().setActive(true);
}

// With chineseVersion on, the answer is true until OnStart has set initialized, and from then on
// only for compatibility versions above 1. A missing flag table or an exception while reading
// gives false.
bool GameManager::shouldHideObjectionableContent() {
    if (!FeatureFlags::Instance) {
        logError("Feature flags are not initializes in sensitive context!");
        return false;
    }
    try {
        return flags().chineseVersion && (!Instance || !Instance->initialized || flags().compatibilityVersion > 1);
    } catch (const std::exception&) {
        logError("Unexpected error: could not determine whether to hide content");
        return false;
    }
}

// Integer division gives the pass: with 100 levels, index 99 gives 0, 150 gives 1 and 250 gives 2.
// A count of 0 is kept away from the division.
int GameManager::getLevelsLoopedCount() const {
    if (maxLevelIndex != 0) return levelIndex / maxLevelIndex;
    logError("Error! maxLevelIndex is not set yet");
    return 0;
}

Ref<LevelDefinitionList> GameManager::selectBestLevelDefinitionListPrefab() const {
    Ref<LevelDefinitionList> regular = flags().weddingPhotoShoot ? levelsWithWeddingPhotoShoot
                                       : flags().abLevelOrder    ? levelsB
                                                                 : levelsA;
    // Odd passes use the seeded lists: with 100 levels, index 150 is pass 1, and seed 1 then gives
    // levelsCompatibilityV4Seed2, while index 250 is back on the regular list. A seed outside 0 to
    // 2 also keeps the regular one.
    if (!isLevelsLooped() || getLevelsLoopedCount() % 2 != 1) return regular;
    switch (flags().endGameRandomizationSeed) {
        case 0: return levelsCompatibilityV4Seed1;
        case 1: return levelsCompatibilityV4Seed2;
        case 2: return levelsCompatibilityV4Seed3;
        default: return regular;
    }
}

void GameManager::refreshLevels() {
    const Ref<LevelDefinitionList> best = selectBestLevelDefinitionListPrefab();
    // The comparison is by template, so repeated calls cost no rebuild; resetLevels clears
    // levelsPrefab to get past this return.
    if (levelsPrefab && best == levelsPrefab) return;
    levelsPrefab = best;
    // A list is replaced at every pass past the end. The one before may still be on a screen that offers its entries,
    // so only the one before that goes.
    if (retiredLevels) destroy(retiredLevels->object());
    retiredLevels = std::exchange(levels, instantiate(best, Vec3(), Quat(), transform()));
    levels->initialize();
    maxLevelIndex = levels->getLevelCount();
}

// Refreshes even when an entry is given, so levels and maxLevelIndex are current for the caller
// afterwards. An index that finds nothing falls through to levelIndex, and the result can still be
// null.
Ref<LevelDefinition> GameManager::getLevelDefinition(Ref<LevelDefinition> optionalLevelDefinition,
                                                     int optionalLevelIndex) {
    refreshLevels();
    if (optionalLevelDefinition) return optionalLevelDefinition;
    const Ref<LevelDefinition> indexed = getLevelDefinitionForIndex(optionalLevelIndex);
    return indexed ? indexed : getLevelDefinitionForIndex(levelIndex);
}

Ref<LevelDefinition> GameManager::getLevelDefinitionForIndex(int index) const {
    return levels->getLevelDefinition(index);
}

Ref<Level> GameManager::getLevelPrefab(Ref<LevelDefinition> optionalLevelDefinition, int optionalLevelIndex) {
    const Ref<LevelDefinition> entry = getLevelDefinition(std::move(optionalLevelDefinition), optionalLevelIndex);
    return entry ? entry->getLevelPrefab() : nullptr;
}

}  // namespace quellor
