/*
 * Keeps the player's progress along a chain of reward levels. Each advance on the main line adds
 * percent to the current reward, and a boost adds more. At 100 the reward can be claimed or
 * passed, and either moves the index on to the next. The start loads the saved progress and then
 * builds the list of rewards, giving each entry a callback that stamps its level when it is
 * loaded. Index, percentages and exclamation mark are written together by saveState, while claims
 * have a key for each reward.
 */
#include "screens/meta/vip/reward_manager.h"

#include "engine/storage/settings.h"
#include "game/catalogue/level_definition_list.h"
#include "game/flow/game_manager.h"
#include "game/switches/feature_flags.h"
#include "screens/meta/vip/reward_scene.h"

namespace quellor {
namespace {

constexpr auto INDEX_KEY = "PRCurrentRewardIndx";
constexpr auto PREVIOUS_PERCENTAGE_KEY = "PRPreviousRewardPrc";
constexpr auto CURRENT_PERCENTAGE_KEY = "PRCurrentRewardPrc";
constexpr float FULL = 100;

// The key holds the position in the track, such as ClaimedRewardConfig3 for index 3. Reordering
// the entries would hand old claims to other rewards.
std::string claimedKey(int index) {
    return "ClaimedRewardConfig" + std::to_string(index);
}

}  // namespace

COMPONENT(RewardDefinition, LevelDefinition, FIELDS(rewardScenePrefab, sprite, localizedTitle, requiredLevelIndex));
COMPONENT(RewardManager, Component, FIELDS(rewardAdvanceStep, levelDefinitionList, levelDefinitionListAlternate),
          ACTIONS(handleLevelAdvanced, handleBoostPercentage, forceClaimReward, handleDismissReward, addExclamationMark,
                  clearExclamationMark));

void RewardManager::OnStart() {
    loadState();
    initializeLevelDefinitionList();
}

void RewardManager::loadState() {
    previousRewardPercentage = settings().getFloat(PREVIOUS_PERCENTAGE_KEY);
    logInfo("RewardManager.loadState() {}", previousRewardPercentage);
    currentRewardIndex = settings().getInt(INDEX_KEY);
    currentRewardPercentage = settings().getFloat(CURRENT_PERCENTAGE_KEY);
    exclamationMark = settings().getInt(exclamationMarkNotificationPrefKey) == 1;
}

void RewardManager::saveState() {
    logInfo("RewardManager.saveState() {}", previousRewardPercentage);
    settings().setInt(INDEX_KEY, currentRewardIndex);
    settings().setFloat(PREVIOUS_PERCENTAGE_KEY, previousRewardPercentage);
    settings().setFloat(CURRENT_PERCENTAGE_KEY, currentRewardPercentage);
    settings().setInt(exclamationMarkNotificationPrefKey, exclamationMark ? 1 : 0);
    settings().flush();
}

void RewardManager::initializeLevelDefinitionList() {
    const bool alternate = flags().alternateVIPLevels;
    if (alternate) alternateLevelDefinitionListInitialized = true;
    // The instance replaces the template in this field. A later switch to the alternate list still
    // works, since that template has a field of its own.
    levelDefinitionList =
        instantiate(alternate ? levelDefinitionListAlternate : levelDefinitionList, Vec3(), Quat(), transform());
    levelDefinitionList->initialize();

    rewards.clear();
    for (const Ref<LevelDefinition>& entry : levelDefinitionList->getLevels()) {
        const auto reward = entry.as<RewardDefinition>();
        if (!reward) throwError("{} is not a RewardDefinition", entry->describe());
        rewards.push_back(reward);
        // Read after the push, so it counts from 1: the reward at position 0 gets level index 1.
        reward->levelIndex = rewards.count();
        reward->levelCustomizationFunc = {this, [this, reward](const Ref<Level>& level) { stamp(*level, reward); }};
    }
}

void RewardManager::stamp(Level& level, const Ref<RewardDefinition>& reward) {
    level.isSpecialLevel = true;
    level.specialLevelPackName = VipPackName;
    level.levelIndex = reward->levelIndex;
    // A restart passes the same reward again, so the player stays on this level instead of going
    // on along the main line.
    level.willInterceptRestart = {this, [reward] { GameManager::Instance->transitionToNextLevel(true, true, reward); }};
}

// The rewards are built at the start, so a switch turned on later needs a rebuild. The flag limits
// that to one.
void RewardManager::checkAlternateLevelDefinitionList() {
    if (flags().alternateVIPLevels && !alternateLevelDefinitionListInitialized) initializeLevelDefinitionList();
}

Ref<RewardDefinition> RewardManager::getCurrentReward() const {
    if (currentRewardIndex < 0 || currentRewardIndex >= rewards.count()) return {};
    const Ref<RewardDefinition>& reward = rewards[currentRewardIndex];
    // The comparison is strict: a reward that requires level 10 is open from 11.
    return reward->requiredLevelIndex < GameManager::Instance->levelIndex ? reward : nullptr;
}

bool RewardManager::isRewardClaimed(int index) const {
    return settings().getInt(claimedKey(index)) != 0;
}

void RewardManager::handleLevelAdvanced() {
    checkAlternateLevelDefinitionList();
    // A full reward that is neither claimed nor passed holds the track still, and nothing is
    // credited to the next.
    if (getCurrentReward() && !isRewardAvailable()) addPercentage(rewardAdvanceStep, false);
}

void RewardManager::addPercentage(float delta, bool allowPercentageToGoBeyond100) {
    // Remembers where this step began, so the last gain can be told from the two values.
    previousRewardPercentage = currentRewardPercentage;
    currentRewardPercentage += delta;
    // An ordinary step from 95 by 10 stops at 100, while a boost from 90 by 20 reaches 110.
    if (!allowPercentageToGoBeyond100) currentRewardPercentage = std::min(currentRewardPercentage, FULL);
    if (isRewardAvailable()) exclamationMark = true;
    saveState();
}

Ref<RewardDefinition> RewardManager::handleClaimReward() {
    Ref<RewardDefinition> reward = getCurrentReward();
    if (!reward) return {};
    // Taken before the move, which raises the index; otherwise the claim would be recorded for the
    // next reward.
    const int index = currentRewardIndex;
    moveToNextReward();
    // Its save at the end also covers the move made above.
    handleClaimReward(index);
    return reward;
}

void RewardManager::handleClaimReward(int index) {
    forceClaimReward(index);
    exclamationMark = false;
    saveState();
}

// Only writes the claim. It does not flush, and leaves the progress and the exclamation mark
// alone.
void RewardManager::forceClaimReward(int index) {
    settings().setInt(claimedKey(index), 1);
}

void RewardManager::handleDismissReward() {
    // A reward short of 100 stays current and keeps its percentage. One that is passed gets no
    // claim record, which tells it from a claimed one.
    if (isRewardAvailable()) moveToNextReward();
    saveState();
}

void RewardManager::moveToNextReward() {
    // Carries the surplus of a boost over: 110 leaves 10 for the next reward, and 100 leaves 0.
    currentRewardPercentage = std::fmod(currentRewardPercentage, FULL);
    ++currentRewardIndex;
}

void RewardManager::setExclamationMark(bool marked) {
    // Saves only when the mark really changes, so repeated calls cost no flush.
    if (std::exchange(exclamationMark, marked) != marked) saveState();
}

}  // namespace quellor
