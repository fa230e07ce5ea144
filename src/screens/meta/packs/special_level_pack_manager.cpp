/*
 * Drives a side pack from start to store. initialize builds the pack's own list, loads the saved
 * counters and hooks each entry, so that a level is stamped with this pack's callbacks when it is
 * customized. A win raises the furthest position, then either opens the next level or shows the
 * store if that level is locked or does not exist. Claims raise the unlocked count, and the
 * setters save whenever they change something.
 */
#include "screens/meta/packs/special_level_pack_manager.h"

#include "game/catalogue/level_definition_list.h"
#include "game/flow/game_manager.h"
#include "game/switches/feature_flags.h"
#include "game/util/persistence_utils.h"

namespace quellor {
namespace {

constexpr int LEVELS_PER_CLAIM = 3;

}  // namespace

COMPONENT(SpecialLevelDefinition, LevelDefinition, FIELDS(sprite));
COMPONENT(SpecialLevelPackManager, Component,
          FIELDS(name, currentLevelIndexPrefKey, claimedLevelIndexPrefKey, levelDefinitionList, storeSelection,
                 rewardAdPlacement, showAdWhenAdvancingLevel, currentLevelIndex, claimedLevelIndex,
                 unlockRemainingIfLessThan3Left),
          ACTIONS(handleClaimReward, markAllowShowingInStore, addExclamationMark, clearExclamationMark));

List<Ref<SpecialLevelDefinition>> SpecialLevelDefinition::collect(LevelDefinitionList& list) {
    // The list has to be initialized before its levels are read.
    list.initialize();
    List<Ref<SpecialLevelDefinition>> entries;
    for (const Ref<LevelDefinition>& entry : list.getLevels()) {
        auto* special = dynamic_cast<SpecialLevelDefinition*>(&*entry);
        if (!special) throwError("{} is not a SpecialLevelDefinition", entry->describe());
        entries.push_back(special);
    }
    return entries;
}

void SpecialLevelPackManager::initialize() {
    levelDefinitionList = instantiate(levelDefinitionList, Vec3(), Quat(), transform());
    // The three keys derive from the name and must exist before loadState reads them. Renaming a
    // pack therefore loses its saved marks and store flag.
    everShowedExclamationMarkNotificationPrefKey = name + "EverShowedExclamationMark";
    exclamationMarkNotificationPrefKey = name + "ExclamationMark";
    allowShowingInStorePrefKey = name + "AllowShowingInStore";
    loadState();

    // Emptied first, so that if collect throws, no entries of an earlier list remain.
    definitions.clear();
    definitions = SpecialLevelDefinition::collect(*levelDefinitionList);
    for (int position = 0; position < definitions.count(); ++position) {
        // The position is captured by value, because the loop variable has moved on by the time a
        // level is stamped.
        definitions[position]->levelCustomizationFunc = {
            this, [this, position](const Ref<Level>& level) { stamp(*level, position); }};
    }
}

void SpecialLevelPackManager::stamp(Level& level, int position) {
    level.isSpecialLevel = true;
    level.specialLevelPackName = name;
    level.specialLevelPackManager = this;
    if (FeatureFlags::Instance && flags().fixSpecialLevelCompletion) {
        // Raises the position before the completion step. handleLevelWon raises it to the same
        // value later, which the setter ignores.
        level.willInterceptPreCompletion = {this, [this, position] { setCurrentRewardIndex(position + 1); }};
    }
    level.willInterceptCompletion = {this, [this, position] { handleLevelWon(position); }};
    // The qualified call bypasses overrides, so a restart uses the plain transition even in a pack
    // with its own. The ad decision inside it is still virtual.
    level.willInterceptRestart = {
        this, [this, entry = definitions[position]] { SpecialLevelPackManager::transitionToNextLevel(entry); }};
}

void SpecialLevelPackManager::handleLevelWon(int position) {
    const int next = position + 1;
    setCurrentRewardIndex(next);
    // With 3 levels claimed, winning position 1 opens position 2, while winning position 2 leads
    // to the store because 3 is not below 3. After the last level, the next position does not
    // exist and the store opens too.
    if (isRewardAvailable(next) && isRewardClaimed(next)) return transitionToNextLevel(definitions[next]);
    GameManager::Instance->showStoreUi()->levelPackSelection = storeSelection;
}

void SpecialLevelPackManager::transitionToNextLevel(Ref<SpecialLevelDefinition> definition) {
    GameManager::Instance->transitionToNextLevel(true, shouldShowAdWhenAdvancingLevel(), definition);
}

void SpecialLevelPackManager::handleClaimReward() {
    setClaimedRewardIndex(claimedLevelIndex + LEVELS_PER_CLAIM);
    // With 8 levels and 3 claimed, a claim gives 6. Two remain, fewer than a full claim, so the
    // flag unlocks them as well and the count becomes 8.
    if (unlockRemainingIfLessThan3Left && definitions.count() - claimedLevelIndex < LEVELS_PER_CLAIM) {
        setClaimedRewardIndex(definitions.count());
    }
}

bool SpecialLevelPackManager::markAllowShowingInStore() {
    // exchange sets the flag and returns its old value, so only the first call saves and reports
    // true.
    if (std::exchange(allowShowingInStore, true)) return false;
    saveState();
    return true;
}

void SpecialLevelPackManager::addExclamationMark() {
    if (exclamationMark) return;
    // everShowedExclamationMark stays set after the mark is cleared, which lets a pack show its
    // mark just once.
    exclamationMark = everShowedExclamationMark = true;
    saveState();
}

void SpecialLevelPackManager::clearExclamationMark() {
    if (std::exchange(exclamationMark, false)) saveState();
}

void SpecialLevelPackManager::setCurrentRewardIndex(int index) {
    if (index <= currentLevelIndex) return;
    currentLevelIndex = index;
    saveState();
}

void SpecialLevelPackManager::setClaimedRewardIndex(int index) {
    if (index <= claimedLevelIndex) return;
    claimedLevelIndex = index;
    // Unlocking levels answers the mark, so it goes down in the same save.
    exclamationMark = false;
    saveState();
}

void SpecialLevelPackManager::loadState() {
    // Without a saved value, the field keeps what it holds now, such as a starting count
    // configured on the component.
    currentLevelIndex = settings().getInt(currentLevelIndexPrefKey, currentLevelIndex);
    claimedLevelIndex = settings().getInt(claimedLevelIndexPrefKey, claimedLevelIndex);
    exclamationMark = PersistenceUtils::getBool(exclamationMarkNotificationPrefKey, false);
    everShowedExclamationMark = PersistenceUtils::getBool(everShowedExclamationMarkNotificationPrefKey, false);
    allowShowingInStore = PersistenceUtils::getBool(allowShowingInStorePrefKey, false);
}

void SpecialLevelPackManager::saveState() {
    settings().setInt(currentLevelIndexPrefKey, currentLevelIndex);
    settings().setInt(claimedLevelIndexPrefKey, claimedLevelIndex);
    PersistenceUtils::setBool(exclamationMarkNotificationPrefKey, exclamationMark);
    PersistenceUtils::setBool(everShowedExclamationMarkNotificationPrefKey, everShowedExclamationMark);
    PersistenceUtils::setBool(allowShowingInStorePrefKey, allowShowingInStore);
    settings().flush();
}

}  // namespace quellor
