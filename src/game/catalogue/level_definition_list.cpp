/*
 * Builds the list of playable levels: it collects the entries, removes or moves them by their
 * markers, numbers the rest from 1, and works out when items unlock. That order matters, because
 * the unlock indexes come from the final numbering. Lookups build the list on first use, count
 * from 1, wrap past the end and go through the level order where one is set.
 */
#include "game/catalogue/level_definition_list.h"

#include "game/catalogue/entry_markers.h"
#include "game/flow/game_manager.h"
#include "game/switches/feature_flags.h"
#include "game/util/transform_utils.h"
#include "screens/meta/advertising/special_ad_progression_item_model.h"
#include "screens/meta/items/unlockable_item_model.h"

namespace quellor {
namespace {

constexpr int MAX_UNLOCK_STEPS = 5;

// A marker with neither flag set always counts. `mild` makes it depend on sztuczka and `chinese`
// on the Chinese version; with both set, both must hold.
bool isObjectionable(const LevelDefinition& entry) {
    const auto marker = entry.get<ObjectionableContent>();
    return marker && (!marker->mild || GameManager::sztuczka()) && (!marker->chinese || flags().chineseVersion);
}

Ref<SpecialAdProgressionItemModel> progressionItemOf(const LevelDefinition& entry) {
    const auto marker = entry.get<SpecialAdProgressionItemLevel>();
    if (!marker || !marker->progressionItem || marker->shouldBeIgnored()) return {};
    const bool hidden = GameManager::sztuczka() && GameManager::shouldHideObjectionableContent() &&
                        marker->progressionItem->mildObjectionableContent;
    return hidden ? nullptr : marker->progressionItem;
}

}  // namespace

COMPONENT(LevelDefinitionList, Generator);

void LevelDefinitionList::initialize() {
    logInfo("Initializing level definition list: {}", name());
    // Must be emptied first, as lazyInitializeList leaves a list with entries alone.
    levelDefinitions.clear();
    // The order holds positions in the old list, so it has to be set again after a rebuild.
    levelOrder.clear();
    unlockableItems.clear();
    lazyInitializeList();
}

void LevelDefinitionList::lazyInitializeList() {
    if (!levelDefinitions.empty()) return;
    levelDefinitions = findAll<LevelDefinition>(this, 1);
    filterEntries();
    for (int i = 0; i < levelDefinitions.count(); ++i) levelDefinitions[i]->levelIndex = i + 1;
    registerUnlockableItems();
    registerProgressionItems();
}

void LevelDefinitionList::filterEntries() {
    const bool hideContent = GameManager::shouldHideObjectionableContent();
    // Without flags the value is 0, which has no digits and so removes no level.
    const int dropOff = FeatureFlags::Instance ? flags().fixDropOff : 0;
    // Walks a copy, because the loop removes from and inserts into the list itself.
    for (const Ref<LevelDefinition>& entry : List(levelDefinitions)) {
        if (hideContent && isObjectionable(*entry)) {
            const int position = levelDefinitions.indexOf(entry);
            levelDefinitions.removeAt(position);
            if (const auto move = entry->get<MoveLevelWhenSztuczka>()) {
                // Keeps the target inside the shortened list. Of 10 entries, one at position 7
                // leaves 9 behind, so a count of 5 is cut to 2 and the entry goes to the end. A
                // negative count moves it forward, at most to the front.
                const int shift = clamp(move->moveLevelCount, -position, levelDefinitions.count() - position);
                levelDefinitions.insertAt(position + shift, entry);
            }
        } else if (const auto hard = entry->get<FixDropOff_RemoveLevel>(); hard && hard->shouldRemoveLevel(dropOff)) {
            // An entry moved above never gets here, so it stays even if it carries this marker
            // too.
            levelDefinitions.remove(entry);
        }
    }
}

void LevelDefinitionList::registerUnlockableItems() {
    int levelsBetween = 0;
    for (const Ref<LevelDefinition>& entry : levelDefinitions) {
        const auto marker = entry->get<UnlockableItemLevel>();
        // A carrier with no plain level since the last one counts as a plain level itself, and its
        // item is not registered. This includes a carrier at level 1.
        if (!marker || !marker->unlockableItem || levelsBetween == 0) {
            ++levelsBetween;
            continue;
        }
        unlockableItems.push_back(marker->unlockableItem);
        // Winning the level before its carrier unlocks it.
        marker->unlockableItem->levelIndexAtWhichItsUnlocked = entry->levelIndex - 1;
        // Resets the count for the next item. Carriers at levels 4 and 12 have 3 and 7 levels
        // before them, which gives 3 steps and, capped, 5.
        marker->unlockableItem->numberOfStepsToUnlock = std::min(MAX_UNLOCK_STEPS, std::exchange(levelsBetween, 0));
    }
}

void LevelDefinitionList::registerProgressionItems() {
    int lastCarrier = 0;
    for (const Ref<LevelDefinition>& entry : levelDefinitions) {
        const auto item = progressionItemOf(*entry);
        if (!item) continue;
        specialAdProgressionItems.push_back(item);
        item->numberOfSkippedSteps = 0;
        item->levelIndexAtWhichItsUnlocked = entry->levelIndex;
        // The distance includes the carrier itself, unlike the count for unlockable items.
        // Carriers at levels 4 and 10 with a maximum of 5 give 4 steps, then 5 instead of 6.
        item->numberOfStepsToUnlock = std::min(item->maxStepCount, entry->levelIndex - lastCarrier);
        lastCarrier = entry->levelIndex;
    }
}

Ref<LevelDefinition> LevelDefinitionList::getLevelDefinition(int indexToLoad) {
    lazyInitializeList();
    if (indexToLoad < 1 || levelDefinitions.empty()) return {};
    // With 20 levels, index 23 wraps to position 2, the third entry.
    int position = (indexToLoad - 1) % getLevelCount();
    // An order shorter than the list leaves the later positions as they are.
    if (position < levelOrder.count()) position = levelOrder[position];
    return position >= 0 && position < getLevelCount() ? levelDefinitions[position] : nullptr;
}

Ref<Level> LevelDefinitionList::getLevel(int indexToLoad) {
    const Ref<LevelDefinition> entry = getLevelDefinition(indexToLoad);
    return entry ? entry->getLevelPrefab() : nullptr;
}

const List<Ref<LevelDefinition>>& LevelDefinitionList::getLevels() {
    lazyInitializeList();
    return levelDefinitions;
}

void LevelDefinitionList::setLevelOrder(List<int> order) {
    lazyInitializeList();
    levelOrder = std::move(order);
    logInfo("Original level order:");
    for (int i = 0; i < getLevelCount(); ++i) logInfo("{}. {}", i, levelDefinitions[i]->name());
    logInfo("Overriding level order:");
    for (int i = 0; i < getLevelCount(); ++i) logInfo("{}. {}", i, getLevelDefinition(i + 1)->name());
}

}  // namespace quellor
