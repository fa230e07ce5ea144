/*
 * Holds the small widgets around the store: the tab button that changes width, the button that
 * opens the store, and the seasonal background. The opening button chooses a tab in two steps: the
 * first pack with news in a fixed order, or else the tab that fits the loaded level. It hands the
 * choice to the new store, which reads it when it starts.
 */
#include "screens/store/store_widgets.h"

#include "engine/ui/widget_tweens.h"
#include "game/flow/game_manager.h"
#include "screens/meta/packs/challenges_level_pack_manager.h"
#include "screens/meta/packs/level_pack_managers.h"
#include "screens/meta/packs/love_story_level_pack_manager.h"
#include "screens/meta/seasons/seasonal_utils.h"
#include "screens/meta/vip/reward_manager.h"

namespace quellor {
namespace {

using Tab = UIStore::LevelPackSelection;

constexpr float OPEN_TAB_WIDTH = 300;
constexpr float CLOSED_TAB_WIDTH = 115;
constexpr float TAB_SECONDS = 0.5f;

// The order of the tests is the priority: with news in both LovePoses and Challenges, LovePoses
// wins. Empty when none of the five has news.
std::optional<Tab> firstMarkedTab() {
    if (RewardManager::Instance->exclamationMark) return Tab::VIP;
    if (LovePosesLevelPackManager::Instance->exclamationMark) return Tab::LovePoses;
    if (PoleDancingLevelPackManager::Instance->exclamationMark) return Tab::PoleDancing;
    if (ChallengesLevelPackManager::Instance->exclamationMark) return Tab::Challenges;
    if (CoupleDancingLevelPackManager::Instance->exclamationMark) return Tab::CoupleDancing;
    return {};
}

bool isLoadedLevelFrom(const Ref<SpecialLevelPackManager>& pack) {
    const GameManager& game = *GameManager::Instance;
    // The pack is looked up on the level only once a special level is known to be loaded.
    return game.isSpecialLevelLoaded() && game.level->specialLevelPackManager == pack;
}

Tab tabOfLoadedLevel() {
    if (isLoadedLevelFrom(LovePosesLevelPackManager::Instance)) return Tab::LovePoses;
    if (isLoadedLevelFrom(PoleDancingLevelPackManager::Instance)) return Tab::PoleDancing;
    if (isLoadedLevelFrom(CoupleDancingLevelPackManager::Instance)) return Tab::CoupleDancing;
    const bool isCrate =
        GameManager::Instance->getSpecialLevelPackName() == ChallengesLevelPackManager::CrateChallengePackName;
    // VIP is also the answer for whatever matched none of the tests above.
    return isCrate ? Tab::Challenges : Tab::VIP;
}

}  // namespace

COMPONENT(ExpandableTabButton, Component, FIELDS(button, closeEase, openEase), ACTIONS(setExpanded));
COMPONENT(StoreButton, Component, FIELDS(button, exclamationMark), ACTIONS(handleStoreButtonClick));
COMPONENT(StorePanelBg, Component, FIELDS(decorationSprite));

void ExpandableTabButton::setExpanded(bool expanded) {
    // A quick second tap would otherwise leave two tweens pulling at the same size.
    resizing.kill();
    const Vec2 size(expanded ? OPEN_TAB_WIDTH : CLOSED_TAB_WIDTH, rectTransform->sizeDelta().y);
    resizing = tween::sizeDelta(rectTransform, size, TAB_SECONDS).ease(expanded ? openEase : closeEase);
}

void StoreButton::OnStart() {
    button->onClick.add(this, &StoreButton::handleStoreButtonClick);
    const GameManager& game = *GameManager::Instance;
    if (game.levelIndex < game.indexToStartShowingStoreButton) object().setActive(false);
    // The mark stays hidden during a level of the love story pack, even when a tab has news.
    exclamationMark->setActive(firstMarkedTab() && !isLoadedLevelFrom(LoveStoryLevelPackManager::Instance));
}

void StoreButton::handleStoreButtonClick() {
    button->interactable = false;
    // Opening the store unloads the level.
    const Tab tab = firstMarkedTab().value_or(tabOfLoadedLevel());
    // There may be no store to show. The tab is set at once, since the store's `OnStart` reads it.
    if (const Ref<UIStore> store = GameManager::Instance->showStoreUi()) store->levelPackSelection = tab;
}

void StorePanelBg::OnCreate() {
    // Outside the season the image keeps its own sprite.
    if (SeasonalUtils::isWithinSeason(SeasonalUtils::Season::Christmas)) get<Image>()->sprite = decorationSprite;
}

}  // namespace quellor
