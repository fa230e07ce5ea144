/*
 * Runs the story pack, where progress is paid for with items instead of claimed in groups. The
 * item list and the currency balance together give the furthest position within reach, and the
 * mark goes up when that passes the value recorded at the last visit. A separate saved position
 * says which chapter to play, corrected from the purchases for old installs. The base class must
 * start first, because it fills the definitions and loads the saved counters that the rest reads.
 */
#include "screens/meta/packs/love_story_level_pack_manager.h"

#include "engine/storage/settings.h"
#include "game/flow/game_manager.h"
#include "game/switches/feature_flags.h"
#include "game/util/transform_utils.h"
#include "posing/cutscene/completion_cut_scenes.h"
#include "screens/framework/ui_circle_transition.h"
#include "screens/meta/currency/currency_manager.h"
#include "screens/meta/items/item_model.h"

namespace quellor {
namespace {

constexpr int VERY_EARLY_FIRST_PRICE = 500;
constexpr int EARLIER_FIRST_PRICE = 900;
/// Beyond it, the oldest installs know their place in the story only by what they have bought.
constexpr int LAST_POSITION_OF_OLD_INSTALLS = 4;
constexpr int LAST_POSITION_WITHOUT_IRIS = 10;

}  // namespace

COMPONENT(LoveStoryLevelPackManager, SpecialLevelPackManager, FIELDS(allItemsController),
          ACTIONS(loadLatestLevel, replayStoryLevel, handleVisited));

void LoveStoryLevelPackManager::OnCreate() {
    Instance = this;
    allItemsController->InitializeModel();
    items = allItemsController->allItems;
}

void LoveStoryLevelPackManager::OnStart() {
    SpecialLevelPackManager::OnStart();
    showAdWhenAdvancingLevel = false;
    lastNotifiedAvailableLevelIndex = settings().getInt(HIGHEST_ACCESSIBLE_LEVEL_INDEX_DURING_LAST_VISIT_CONFIG, -1);
    // With the claimed count equal to the chapter count, a win never stops for a claim. It has to
    // come after the base start, which fills definitions and loads a saved count over this field.
    claimedLevelIndex = definitions.count();
    highestAccessibleLevelIndex = getHighestAccessibleLevelIndex();
}

// Runs each time before the accessible position is computed, so the prices read there include the
// experiment. When both flags are on, storyVeryEarly wins.
void LoveStoryLevelPackManager::applyPriceExperiments() {
    if (items.empty()) return;
    if (flags().storyVeryEarly) {
        items.front()->OverrideItemPrice = VERY_EARLY_FIRST_PRICE;
    } else if (flags().storyEarlier) {
        items.front()->OverrideItemPrice = EARLIER_FIRST_PRICE;
    }
}

int LoveStoryLevelPackManager::getHighestAccessibleLevelIndex() {
    applyPriceExperiments();
    int64_t budget = CurrencyManager::Instance->count;  // A damaged save may hold the lowest count.
    int highest = -1;
    for (const Ref<ItemModel>& item : items) {
        if (item->DidPurchaseItem) continue;
        // Owned items cost nothing, and the others are paid for in list order from one shrinking
        // budget. With a balance of 1000 and unowned items at 400, 500 and 300 for positions 0, 1
        // and 2, the budget goes 600, 100, -200, so the answer is 1.
        budget -= item->ItemPrice();
        if (budget >= 0) highest = std::max(highest, item->levelIndex);
    }
    return highest;
}

int LoveStoryLevelPackManager::getHighestPurchasedIndex() const {
    int highest = -1;
    for (const Ref<ItemModel>& item : items) {
        // The last owned item wins, not the largest position, so this relies on the buying order
        // of the list.
        if (item->DidPurchaseItem) highest = item->levelIndex;
    }
    return highest;
}

bool LoveStoryLevelPackManager::isPlaceKnownOnlyByPurchases() const {
    return currentLevelIndex > LAST_POSITION_OF_OLD_INSTALLS && flags().compatibilityVersion <= 1;
}

int LoveStoryLevelPackManager::getLatestLevelIndex() {
    // Purchases up to position 8 move the saved position to 9. The setter ignores lower values, so
    // a player who is already further on stays there.
    if (isPlaceKnownOnlyByPurchases()) setCurrentRewardIndex(getHighestPurchasedIndex() + 1);
    return peekLatestLevelIndex();
}

int LoveStoryLevelPackManager::peekLatestLevelIndex() const {
    int position = currentLevelIndex;
    if (isPlaceKnownOnlyByPurchases()) position = std::max(position, getHighestPurchasedIndex() + 1);
    // Winning the last of 12 chapters raises the counter to 12, one past the end; the cap turns
    // that back into position 11.
    return std::min(position, definitions.count() - 1);
}

bool LoveStoryLevelPackManager::isAtLeastOneItemAvailableToPurchase() const {
    for (const Ref<ItemModel>& item : items) {
        // Only the first unowned item decides, since items are bought in order. A cheaper one
        // further on does not count.
        if (!item->DidPurchaseItem) return item->ItemPrice() <= CurrencyManager::Instance->count;
    }
    return false;
}

int LoveStoryLevelPackManager::getRequiredCurrencyToUnlockFirstLevel() const {
    return items.empty() ? 0 : items.front()->ItemPrice();
}

bool LoveStoryLevelPackManager::isLatestLoveStoryLevelLoaded() {
    const Ref<Level> level = GameManager::Instance->level;
    // The level's levelIndex is one higher than its position here, so position 5 matches a level
    // with levelIndex 6.
    return level && level->specialLevelPackManager.referent() == this && level->levelIndex == getLatestLevelIndex() + 1;
}

bool LoveStoryLevelPackManager::shouldAvoidDupliateStoryRv() {
    return FeatureFlags::Instance && flags().storyLevelSelection && !isLatestLoveStoryLevelLoaded();
}

void LoveStoryLevelPackManager::loadLatestLevel() {
    // Records the visit before leaving, so that what the player can already afford does not raise
    // the mark again.
    handleVisited();
    GameManager::Instance->transitionToNextLevel(true, false, definitions[getLatestLevelIndex()]);
}

void LoveStoryLevelPackManager::replayStoryLevel(int index) {
    if (index < 0 || !doesRewardExist(index)) return;
    // The chapter in progress takes the normal route, which also records the visit. Replaying an
    // earlier one cannot lower the saved position, because the counter only rises.
    if (index == getLatestLevelIndex()) return loadLatestLevel();
    GameManager::Instance->transitionToNextLevel(true, false, definitions[index]);
}

void LoveStoryLevelPackManager::handleVisited() {
    // This is a plain assignment, so the recorded value also drops after the player spends. Saving
    // up again can then bring the mark back.
    lastNotifiedAvailableLevelIndex = getHighestAccessibleLevelIndex();
    settings().setInt(HIGHEST_ACCESSIBLE_LEVEL_INDEX_DURING_LAST_VISIT_CONFIG, lastNotifiedAvailableLevelIndex);
}

void LoveStoryLevelPackManager::handleCurrencyChanged() {
    highestAccessibleLevelIndex = getHighestAccessibleLevelIndex();
    if (lastNotifiedAvailableLevelIndex < highestAccessibleLevelIndex) addExclamationMark();
}

bool LoveStoryLevelPackManager::shouldShowAdWhenAdvancingLevel() {
    const Ref<Level> level = GameManager::Instance->level;
    // The base flag is switched off at start, so in the story an ad normally depends on the level
    // being a replay.
    return showAdWhenAdvancingLevel || (flags().storyLevelSelection && level && level->get<ReplayedLevel>());
}

void LoveStoryLevelPackManager::transitionToNextLevel(Ref<SpecialLevelDefinition> definition) {
    Ref<UITransition> transition;
    // A win raises currentLevelIndex before it calls this, so the iris first appears after winning
    // position 10, when the counter reaches 11. Otherwise the transition is passed on unset.
    if (currentLevelIndex > LAST_POSITION_WITHOUT_IRIS) guard([&] { transition = createCircleTransition(); });
    GameManager::Instance->transitionToNextLevel(true, shouldShowAdWhenAdvancingLevel(), definition, transition);
}

Ref<UITransition> LoveStoryLevelPackManager::createCircleTransition() {
    const auto ending = find<AutomaticLevelCompletionCutScene>(GameManager::Instance->level, 4);
    if (!ending || !ending->transitionPrefab || !ending->circleTransitionTransform) return {};
    const Ref<UICircleTransition> iris = instantiate(ending->transitionPrefab);
    const auto centre = iris->object().add<SpecificTransformProvider>();
    centre->target = ending->circleTransitionTransform;
    iris->transitionInFollowedTransformProvider = centre;
    return iris;
}

}  // namespace quellor
