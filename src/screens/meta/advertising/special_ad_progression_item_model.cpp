/*
 * Works out how full a pack's picture is, and advertises packs at the start of chosen levels. An
 * item covers a run of main-line levels ending at its carrier; its fractions come from the current
 * level index plus any skipped steps. Separately, the start-of-level component hooks into level
 * creation, and opens the item's screen once if its saved mark is not yet set.
 */
#include "screens/meta/advertising/special_ad_progression_item_model.h"

#include "game/catalogue/level_definition_list.h"
#include "game/flow/game_manager.h"
#include "game/switches/feature_flags.h"
#include "game/util/persistence_utils.h"
#include "screens/meta/packs/special_level_pack_manager.h"

namespace quellor {
namespace {

using Ad = SpecialLevelAdUI::SpecialLevelAd;

constexpr int FIRST_LEVEL_INDEX_WITH_PROGRESSION = 3;

bool advertisesAtStart() {
    return FeatureFlags::Instance && flags().fixSpecialLevelCompletion;
}

}  // namespace

DATA_ASSET(SpecialAdProgressionItemModel, DataAsset,
           FIELDS(id, maxStepCount, specialLevelAd, progressionSprites, title, mildObjectionableContent));
COMPONENT(SpecialAdProgressionItemLevel, Component, FIELDS(progressionItem));
COMPONENT(SpecialAdProgressionItemAdvertiseAtStart, Component, FIELDS(progressionItem, setLevelNumberInLevelPack));

Ref<SpecialAdProgressionItemModel> SpecialAdProgressionItemModel::tryGetAvailableSpecialAdProgression() {
    if (!FeatureFlags::Instance || !flags().varyingProgression || GameManager::forceSztuczka) return {};
    const GameManager& game = *GameManager::Instance;
    if (game.isLevelsLooped() || game.levelIndex < FIRST_LEVEL_INDEX_WITH_PROGRESSION) return {};
    if (!game.level || game.level->isSpecialLevel || !game.levels) return {};
    // Looks up the level that was played by its own index, as game.levelIndex has already moved
    // on. The first item that covers it wins, so list order decides where runs overlap.
    for (const auto& item : game.levels->specialAdProgressionItems) {
        if (item->covers(game.level->levelIndex)) return item;
    }
    return {};
}

void SpecialAdProgressionItemModel::markAsShown() {
    // The key is built from the id, so changing an id forgets the mark, and two items with the
    // same id share one.
    PersistenceUtils::setBool(savedKey(), true);
    settings().flush();
}

bool SpecialAdProgressionItemModel::wasShown() const {
    return PersistenceUtils::getBool(savedKey(), false);
}

float SpecialAdProgressionItemModel::getFromCompletionPercentage() const {
    // Normally one step behind the end fraction. With the carrier at 10, five steps, levelIndex 10
    // and two skipped steps, before is 10, which would start the picture full; stepping back to 9
    // makes it fill from 4/5 to 5/5.
    const int before = GameManager::Instance->levelIndex + numberOfSkippedSteps - 2;
    return getCompletionPercentgageForLevelIndex(before >= levelIndexAtWhichItsUnlocked ? before - 1 : before);
}

float SpecialAdProgressionItemModel::getToCompletionPercentage() const {
    // The main-line index is already past the level that was won.
    return getCompletionPercentgageForLevelIndex(GameManager::Instance->levelIndex + numberOfSkippedSteps - 1);
}

float SpecialAdProgressionItemModel::getCompletionPercentgageForLevelIndex(int levelIndex) const {
    // Also keeps the division below from dividing by zero.
    if (numberOfStepsToUnlock <= 0) return 1;
    // Counts up to and including levelIndex. With the carrier at 10 and five steps the run starts
    // at 6, so index 7 gives 2/5, index 5 gives 0 and index 12 stays at 5/5.
    const int steps = clamp(levelIndex - firstLevelIndex() + 1, 0, numberOfStepsToUnlock);
    return static_cast<float>(steps) / static_cast<float>(numberOfStepsToUnlock);
}

Ref<Sprite> SpecialAdProgressionItemModel::getSprite() const {
    const int step = getProgressionStepIndexForLevelIndex(GameManager::Instance->levelIndex);
    // The remainder lets a few sprites serve a longer run: with three sprites, step 4 uses the one
    // at index 1.
    return progressionSprites[checkedRemainder(step, progressionSprites.count())];
}

int SpecialAdProgressionItemModel::getProgressionStepIndexForLevelIndex(int levelIndex) const {
    return covers(levelIndex) ? levelIndex - firstLevelIndex() : 0;
}

bool SpecialAdProgressionItemLevel::shouldBeIgnored() const {
    return FeatureFlags::Instance && flags().avoidWeddingPhotoShootAd &&
           progressionItem->specialLevelAd == Ad::WeddingPhotoShoot;
}

void SpecialAdProgressionItemAdvertiseAtStart::OnStart() {
    const auto entry = get<LevelDefinition>();
    // A customization that is already set on the entry is kept rather than replaced.
    if (!advertisesAtStart() || entry->levelInstanceCustomizationFunc) return;
    entry->levelInstanceCustomizationFunc = {this, &SpecialAdProgressionItemAdvertiseAtStart::handleLevelCreated};
}

Routine SpecialAdProgressionItemAdvertiseAtStart::doAdvertise() {
    co_await endOfFrame();
    if (!advertisesAtStart() || progressionItem->wasShown()) co_return;
    // Marked before either screen opens, so creating this level again stops at the check above.
    progressionItem->markAsShown();

    const Ad ad = progressionItem->specialLevelAd;
    if (const auto pack = SpecialLevelAdUI::getStorePack(ad); pack && setLevelNumberInLevelPack >= 0) {
        pack->setCurrentRewardIndex(setLevelNumberInLevelPack);
        pack->setClaimedRewardIndex(setLevelNumberInLevelPack);
    }
    if (ad == Ad::LoveStory) {
        GameManager::Instance->showSpecialLevelAdProgressionUi(progressionItem);
        co_return;
    }
    const Ref<SpecialLevelAdUI> screen = GameManager::Instance->showSpecialLevelPackAdUi();
    screen->specialLevelAd = ad;
    // Needs the ad set on the line before, since it picks the pack by it. True adds the
    // exclamation mark even if the pack was already on offer.
    screen->markAllowShowingInStore(true);
}

}  // namespace quellor
