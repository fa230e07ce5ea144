#pragma once

#include <climits>

#include "game/flow/level.h"

namespace engine {
struct LocalizedString;
}

namespace quellor {

class AnalyticsHelper;
class DebugConsoleEvent;
class InternetRequiredUI;
class LevelDefinition;
class LevelDefinitionList;
class LevelSelectionUI;
class SeasonalRewardModel;
class SpecialAdProgressionItemModel;
class SpecialLevelAdProgressionUI;
class SpecialLevelAdUI;
class StorySelectionUI;
class UIComplete;
class UIGameplay;
class UIManager;
class UIModalTextDialog;
class UIStore;
class UITransition;
class VIPRewardUI;

/// Runs the game: owns the loaded level and the current screen, keeps the main-line index, and takes the player from
/// one level to the next. Its operations are in game_manager.cpp and the game_manager_*.cpp files beside it.
class GameManager : public Component {
public:
    static inline Ref<GameManager> Instance;
    static constexpr auto LEVEL_INDEX_KEY = "LevelIndex";
    static inline bool forceSztuczka = false;

    std::string gameName;

    // The templates of the screens.
    Ref<InternetRequiredUI> internetRequiredUI;
    Ref<UIManager> productionDebugConsole;
    Ref<VIPRewardUI> rewardUiPrefab;
    Ref<SpecialLevelAdProgressionUI> specialLevelAdProgressionUI;
    Ref<SpecialLevelAdUI> specialLevelAdUI;
    Ref<UIManager> gameStartUiPrefab;
    Ref<UIComplete> gameCompleteUiPrefab;
    Ref<UIManager> gameOverUiPrefab;
    Ref<UIGameplay> gameplayUiPrefab;
    Ref<UITransition> gameTransition;
    Ref<UIStore> storeUiPrefab;
    Ref<UIModalTextDialog> modalTextDialogUI;
    Ref<StorySelectionUI> storySelectionUI;
    Ref<LevelSelectionUI> levelSelectionUI;

    Ref<UIManager> ui;
    Ref<Level> level;
    int levelIndex = 1;  ///< On the main line, from 1. Lookups wrap when it is past the end.
    int previouslyLoadedLevelIndex = 0;
    bool loadLevelOnStart = true;
    int numberOfLevelFailsInARow = 0;
    bool showStartUIWhenLevelLoads = true;
    bool multiTouchEnabled = false;
    List<Ref<AnalyticsHelper>> analyticsHelpers;
    bool supportMultiTouch = false;

    // The main line, as older installs and the experiments know it.
    Ref<Object> levelsAcompatibilityV0, levelsBcompatibilityV0;
    Ref<Object> levelsAcompatibilityV1, levelsBcompatibilityV1;
    Ref<Object> levelsCompatibilityV2;
    Ref<LevelDefinitionList> levelsForVaryingProgression, levelsForVaryingProgressionAndMildLovePoses;
    Ref<LevelDefinitionList> levelsWithWeddingPhotoShoot;
    Ref<LevelDefinitionList> levelsCompatibilityV4Seed1, levelsCompatibilityV4Seed2, levelsCompatibilityV4Seed3;
    Ref<LevelDefinitionList> levelsA, levelsB;  ///< The two candidates for this install.
    Ref<LevelDefinitionList> levelsPrefab;      ///< What `levels` was made from.
    Ref<LevelDefinitionList> levels;

    Ref<SeasonalRewardModel> seasonalRewardModel;  ///< Optional; it may choose the first level to load.
    Color gameOpenTransitionColor = Color::BLACK;
    Ref<Object> crossPromo;
    int maxLevelIndex = 0;
    int indexToStartShowingStoreButton = 5;
    bool wasLevelIndexDecrementedSinceLastIncrement = false;
    bool nextLoadedLevelIsReplayed = false;
    bool initialized = false;
    float startTime = 0;

    static bool shouldHideObjectionableContent();
    static bool sztuczka() { return false; }

    int getLevelIndex() const { return levelIndex; }
    void setLevelIndex(int index) { levelIndex = index; }
    int getMaxLevelIndex() const { return maxLevelIndex; }
    Ref<LevelDefinitionList> getLevels() const { return levels; }
    Ref<LevelDefinitionList> getCurrentLevelDefinitionList() const { return levels; }
    Ref<Level> getLoadedLevel() const { return level; }
    Ref<UIManager> getUi() const { return ui; }
    bool isSpecialLevelLoaded() const { return level && level->isSpecialLevel; }
    std::string getSpecialLevelPackName() const { return level ? level->specialLevelPackName : ""; }
    /// The player is past the end of the main line.
    bool isLevelsLooped() const { return maxLevelIndex > 1 && levelIndex > maxLevelIndex; }
    int getLevelsLoopedCount() const;

    // The catalogue. An index below 0 means none.

    /// The given entry, or else the one at the given index, or else the current one.
    Ref<LevelDefinition> getLevelDefinition(Ref<LevelDefinition> optionalLevelDefinition, int optionalLevelIndex);
    Ref<LevelDefinition> getLevelDefinitionForIndex(int index) const;
    Ref<Level> getLevelPrefab(Ref<LevelDefinition> optionalLevelDefinition, int optionalLevelIndex);
    void refreshLevels();
    /// Makes the next `refreshLevels` build the list afresh.
    void resetLevels() { levelsPrefab = nullptr; }
    Ref<LevelDefinitionList> selectBestLevelDefinitionListPrefab() const;

    // Loading.

    Routine reloadLevel(Ref<LevelDefinition> optionalLevelDefinition = {});
    Routine reloadLevel(int optionalLevelIndex);
    void loadLevel(Ref<LevelDefinition> optionalLevelDefinition, int optionalLevelIndex);
    void unloadLevel();
    void loadGameplay();
    void loadNextLevel();
    void loadPrevLevel();
    Routine debugLoadLevel(int index);
    void handleDebugConsoleEvent(DebugConsoleEvent&) {}

    // Outcomes and navigation.

    void handleLevelStarted();
    void handleLevelComplete();
    void handleLevelFailed(const std::string& reason);
    void handleLevelSkipped() { issueLevelSkippedAnalyticsEvent(); }
    void handleRestartGame(bool issueRestartAnalyticsEvent, bool allowShowingAd);
    void handleResetGame();
    void handleAdvanceStore();
    void handleAdvanceLevel(bool shouldTransition, bool shouldIncrementLevelIndex, bool allowShowingRewadUi,
                            bool showAd, Ref<UITransition> optionalTransitionInstance = {});
    /// The one way for screens and packs to go to another level. Without an entry, it is the current main-line one.
    void transitionToNextLevel(bool shouldTransition, bool showAd, Ref<LevelDefinition> optionalLevelDefinition = {},
                               Ref<UITransition> optionalTransitionInstance = {});
    void replayLevel(Ref<LevelDefinition> definition);
    /// Both answer false, and change nothing, during a special level.
    bool incrementLevelIndex();
    bool decrementLevelIndex();
    Routine requestReview();

    // Each of these replaces the current screen; all but the first unload the level too.

    Ref<UIGameplay> showGameplayUi();
    Ref<UIStore> showStoreUi();
    Ref<StorySelectionUI> showStorySelectionUi();
    Ref<LevelSelectionUI> showLevelSelectionUi();
    Ref<VIPRewardUI> showRewardUi();
    Ref<SpecialLevelAdUI> showSpecialLevelPackAdUi();
    Ref<SpecialLevelAdProgressionUI> showSpecialLevelAdProgressionUi(Ref<SpecialAdProgressionItemModel> item);

    // These appear beside the current screen.

    Ref<InternetRequiredUI> showInternetRequiredUI();
    Ref<UIManager> showProductionDebugConsole();
    Ref<UIModalTextDialog> showModalTextDialogUi(const std::string& title, const std::string& message, bool success);
    Ref<UIModalTextDialog> showModalTextDialogUi(const LocalizedString& title, const LocalizedString& message,
                                                 bool success);
    void hideModal();
    void hideModalById(const std::string& id);

    // Each tells every analytics sink.

    void issueLevelStartedAnalyticsEvent();
    void issueLevelCompletedAnalyticsEvent();
    void issueLevelSkippedAnalyticsEvent();
    void issueLevelRestartdAnalyticsEvent();
    void issueLevelFailedAnalyticsEvent(const std::string& reason);
    void issueExcessiveFailuresInARowAnalyticsEvent();

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    Ref<LevelDefinitionList> retiredLevels;  ///< The list that `levels` last replaced.

    void pickCandidateLists();
    void attemptUpgradeToCompatibility3(int fromCompatibility);
    Routine doAdvertiseStory();
    void loadFirstLevel();
    void precreateCompletionUi();

    void clearScreenAndLevel();
    /// False when the load has taken another road: the level is missing or asks to be skipped.
    bool instantiateLevel(const Ref<LevelDefinition>& optionalLevelDefinition, int optionalLevelIndex);
    void recoverFromMissingLevel(bool wasEntryGiven);
    void skipLoadedLevel();
    void copyStampsFrom(const Level& source);
    void saveLevelIndex() const;
    int nextIndex() const { return levelIndex == INT_MAX ? 1 : levelIndex + 1; }
    Routine doPlayLevelMusic();

    void reloadBehind(const Ref<UITransition>& transition, Ref<LevelDefinition> optionalLevelDefinition = {});
    Routine doRestartLevel();
    bool tryInterceptCompletion() const;
    bool tryShowProgressUi(bool showAd);

    void hideUi();

    template <class Screen>
    Ref<Screen> showUi(const Ref<Screen>& prefab) {
        hideUi();
        Ref<Screen> screen = instantiate(prefab);
        ui = screen;
        return screen;
    }

    template <class Screen>
    Ref<Screen> leaveLevelForUi(const Ref<Screen>& prefab) {
        hideUi();
        unloadLevel();
        return showUi(prefab);
    }
};

}  // namespace quellor
