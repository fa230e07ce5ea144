// GameManager: unloading, preloading, instantiating and starting a level.

#include "device/analytics.h"
#include "engine/storage/settings.h"
#include "game/catalogue/level_definition.h"
#include "game/flow/game_manager.h"
#include "game/flow/player_skill_tracker.h"
#include "game/switches/feature_flags.h"
#include "game/util/transform_utils.h"
#include "screens/framework/ui_manager.h"
#include "screens/meta/packs/love_story_level_pack_manager.h"
#include "services/ads/stravon_ad_manager.h"
#include "services/audio/audio_manager.h"

namespace quellor {
namespace {

// Takes the game from one loaded level to the next. The reloading routines clear the screen and
// the level, wait for a frame and call loadLevel, which makes the level, shows a screen, saves the
// index, tells the sinks and starts the music. instantiateLevel can turn off this path, when a
// level is missing or asks to be skipped, and another load then takes over.
// nextLoadedLevelIsReplayed and previouslyLoadedLevelIndex carry facts from one load to the next.
constexpr float MUSIC_FADE_SECONDS = 0.5f;

// The level's index picks a track by remainder: with 3 tracks, level 7 gives 1 and so Normal4.
// With a count of 0 the index is used directly, and a result outside the list falls back to
// Normal1.
AudioManager::MusicType musicFor(const Level& level, int trackCount) {
    using enum AudioManager::MusicType;
    if (level.specialLevelPackManager && level.specialLevelPackManager == LoveStoryLevelPackManager::Instance) {
        return Story;
    }
    const List<AudioManager::MusicType> tracks =
        trackCount == 3 ? std::vector{Normal1, Normal4, Normal2} : std::vector{Normal2, Normal1, Normal3, Normal4};
    const int track = trackCount == 0 ? level.levelIndex : checkedRemainder(level.levelIndex, trackCount);
    return track >= 0 && track < tracks.count() ? tracks[track] : Normal1;
}

void reportRepair(const std::string& message) {
    guarded("", [&] { device::analytics().errorEvent(device::Severity::Critical, message); });
}

}  // namespace

void GameManager::clearScreenAndLevel() {
    if (ui) destroy(ui->object());
    ui = nullptr;
    unloadLevel();
}

Routine GameManager::reloadLevel(Ref<LevelDefinition> optionalLevelDefinition) {
    clearScreenAndLevel();
    const Ref<LevelDefinition> entry = getLevelDefinition(optionalLevelDefinition, -1);
    if (entry) co_await entry->preloadLevel();
    // The old level is gone only once this frame is over.
    co_await nextFrame();
    // The caller's own argument is passed on, not the entry looked up for preloading:
    // instantiateLevel treats a given entry as a deliberate choice and would no longer let a
    // main-line level be skipped.
    loadLevel(optionalLevelDefinition, -1);
}

Routine GameManager::reloadLevel(int optionalLevelIndex) {
    clearScreenAndLevel();
    // Without this wait, the scene search in loadLevel could still find the level just destroyed.
    co_await nextFrame();
    loadLevel(nullptr, optionalLevelIndex);
}

Routine GameManager::debugLoadLevel(int index) {
    clearScreenAndLevel();
    levelIndex = index;
    co_await nextFrame();
    loadLevel(nullptr, -1);
    // When the level is skipped, loadLevel returns before its own save, so the index is stored
    // here too.
    settings().setInt(LEVEL_INDEX_KEY, levelIndex);
}

void GameManager::loadNextLevel() {
    if (!tryInterceptCompletion()) start(debugLoadLevel(nextIndex()));
}

void GameManager::loadPrevLevel() {
    start(debugLoadLevel(levelIndex <= 1 ? maxLevelIndex : levelIndex - 1));
}

void GameManager::loadLevel(Ref<LevelDefinition> optionalLevelDefinition, int optionalLevelIndex) {
    if (level) return logError("Attempting to load a level while one is already loaded.");
    refreshLevels();
    level = TransformUtils::findInScene<Level>(1);
    // On false another load has finished or been started, so going on would save and report twice.
    if (!level && !instantiateLevel(optionalLevelDefinition, optionalLevelIndex)) return;

    if (gameStartUiPrefab && showStartUIWhenLevelLoads) {
        showUi(gameStartUiPrefab);
    } else {
        loadGameplay();
    }
    saveLevelIndex();
    issueLevelStartedAnalyticsEvent();
    if (flags().dynamicDifficulty) PlayerSkillTracker::handleLevelLoaded(level);
    StravonAdManager::Instance->registerTriggerAdOnNoTouch(true);
    start(doPlayLevelMusic());
}

bool GameManager::instantiateLevel(const Ref<LevelDefinition>& optionalLevelDefinition, int optionalLevelIndex) {
    // Cleared at once, whatever happens below, so the mark applies to a single load.
    const bool replayed = std::exchange(nextLoadedLevelIsReplayed, false);
    const Ref<LevelDefinition> entry = getLevelDefinition(optionalLevelDefinition, optionalLevelIndex);
    const Ref<Level> source = entry ? entry->getLevelPrefab() : nullptr;
    if (!source) {
        recoverFromMissingLevel(static_cast<bool>(optionalLevelDefinition));
        return false;
    }

    logInfo("Loading level {}", levelIndex);
    level = instantiate(source);
    entry->guard([&] { entry->handleLevelInstanceCreated(level); });
    if (replayed) level->object().add<ReplayedLevel>();
    if (!optionalLevelDefinition && !replayed && level->shouldLevelBeSkipped()) {
        skipLoadedLevel();
        return false;
    }

    copyStampsFrom(*source);
    // Entries may share one template, which keeps the index of only one of them.
    level->levelIndex = entry->levelIndex;
    logInfo("Loading level {}", levelIndex);
    // A retry at the same index keeps the count of failures: 12 after 12 leaves it, 13 after 12
    // clears it.
    if (std::exchange(previouslyLoadedLevelIndex, levelIndex) != levelIndex) numberOfLevelFailsInARow = 0;
    return true;
}

// Falls back step by step: from a missing given entry to the current index, and from there to
// level 1. If level 1 is missing too, it throws, which is what ends the recursion through
// loadLevel.
void GameManager::recoverFromMissingLevel(bool wasEntryGiven) {
    logInfo("Level not found: {}", levelIndex);
    if (wasEntryGiven) {
        reportRepair("Game reset special level bug!");
        return loadLevel(nullptr, -1);
    }
    if (levelIndex == 1) throwError("Level {} not found.", levelIndex);
    levelIndex = 1;
    loadLevel(nullptr, -1);
    reportRepair("Game reset due to bug!");
}

void GameManager::skipLoadedLevel() {
    logInfo("Skipping level because it demands to be skipped: {}", levelIndex);
    // Both events must go out before the index moves, since they carry levelIndex.
    issueLevelStartedAnalyticsEvent();
    issueLevelCompletedAnalyticsEvent();
    levelIndex = nextIndex();
    start(reloadLevel());
}

void GameManager::copyStampsFrom(const Level& source) {
    for (const auto callback :
         {&Level::willInterceptCompletion, &Level::willInterceptPreCompletion, &Level::willInterceptRestart}) {
        // Empty callbacks are passed over, so they do not wipe one that the instance already has.
        if (source.*callback) (*level).*callback = source.*callback;
    }
    if (source.specialLevelPackManager) level->specialLevelPackManager = source.specialLevelPackManager;
}

void GameManager::saveLevelIndex() const {
    settings().setInt(LEVEL_INDEX_KEY, levelIndex);
    settings().flush();
}

void GameManager::loadGameplay() {
    showGameplayUi();
    level->startLevel();
}

void GameManager::unloadLevel() {
    if (!level) return;
    if (flags().dynamicDifficulty) PlayerSkillTracker::handleLevelUnloaded(level);
    destroy(level->object());
    level = nullptr;
    // Logs the index from loading time, as levelIndex may already have advanced.
    logInfo("Unloading level {}", previouslyLoadedLevelIndex);
}

Routine GameManager::doPlayLevelMusic() {
    co_await nextFrame();
    // The level may have been unloaded during the frame's wait.
    if (!flags().music || levelIndex <= 1 || !level) co_return;
    AudioManager::Instance->playMusic(musicFor(*level, flags().musicTrackCount), MUSIC_FADE_SECONDS);
}

}  // namespace quellor
