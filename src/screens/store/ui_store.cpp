/*
 * Runs the store screen, where one tab is open at a time and the panels share a title and a reward
 * preview. On start it lights the marks of tabs with news, opens the requested tab and hides the
 * tabs not on offer; a moment later it clears the news in the managers. An opened panel can fill
 * the shared parts through `setTitle` and `setRewardScenePrefab`, and leaves for a level through
 * `loadSpecialLevel`. The emblem depends on both preview and silhouette, so `refreshEmblem` has to
 * run after a change to either.
 */
#include "screens/store/ui_store.h"

#include "behaviours/speech/bubble_sprites.h"
#include "engine/ui/widget_tweens.h"
#include "game/catalogue/level_definition_list.h"
#include "game/flow/game_manager.h"
#include "game/switches/feature_flags.h"
#include "game/util/transform_utils.h"
#include "posing/level/pack_levels.h"
#include "screens/meta/packs/challenges_level_pack_manager.h"
#include "screens/meta/packs/level_pack_managers.h"
#include "screens/meta/vip/reward_manager.h"
#include "screens/meta/vip/reward_scene.h"
#include "screens/meta/vip/vip_store_panel.h"
#include "screens/selection/level_definition_title.h"
#include "screens/store/pack_store_panels.h"
#include "screens/store/store_widgets.h"

namespace quellor {
namespace {

using enum UIStore::LevelPackSelection;

constexpr float MARKS_SEEN_SECONDS = 0.25f;
constexpr float STRIP_MARGIN = 50;
constexpr float STRIP_SCROLL_SECONDS = 0.25f;

}  // namespace

ENUM(UIStore::LevelPackSelection, VIP, PoleDancing, LovePoses, Challenges, CoupleDancing);
COMPONENT(UIStore, UIManager,
          FIELDS(vipStorePanel, poleDancingStorePanel, lovePosesStorePanel, challengesPanel, coupleDancingStorePanel,
                 vipStoreButton, poleDancingStoreButton, lovePosesStoreButton, challengesStoreButton,
                 coupleDancingStoreButton, title, levelPackSelection, autoClickClaimButtonOnStart,
                 rewardSilhouetteImage, rewardSilhouetteOutlineImage, rewardSceneImage, emblem, levelSelectionButton),
          ACTIONS(handleVIPStoreButtonClick, handlePoleDancingStoreButtonClick, handleLovePosesStoreButtonClick,
                  handleChallengesStoreButtonClick, handleCoupleDancingStoreButtonClick, handleCloseClick,
                  handleLevelSelectionClick, ensureButtonInView));

void UIStore::OnStart() {
    UIManager::OnStart();
    // Comes before `openTab`, because a pack's panel clears its manager's mark as it opens, and
    // that tab would then show none.
    showTabMarks();
    // VIP is also the default selection, so this catches a store opened without a choice while the
    // first VIP reward is out of reach.
    if (levelPackSelection == VIP && !RewardManager::Instance->isRewardAvailable(0)) levelPackSelection = Challenges;
    openTab(levelPackSelection);
    hideUnofferedTabs();
    start(doOfferLevelSelection());
}

// Clears the news in the managers, not the icons: those already lit on the tabs stay lit for this
// visit, and the next one starts without them unless something new has come.
Routine UIStore::OnStartRoutine() {
    co_await seconds(MARKS_SEEN_SECONDS);
    RewardManager::Instance->clearExclamationMark();
    LovePosesLevelPackManager::Instance->clearExclamationMark();
    PoleDancingLevelPackManager::Instance->clearExclamationMark();
    ChallengesLevelPackManager::Instance->clearExclamationMark();
    CoupleDancingLevelPackManager::Instance->clearExclamationMark();
}

void UIStore::showTabMarks() const {
    const std::pair<bool, Ref<ExpandableTabButton>> marks[] = {
        {LovePosesLevelPackManager::Instance->exclamationMark, lovePosesStoreButton},
        {PoleDancingLevelPackManager::Instance->exclamationMark, poleDancingStoreButton},
        {ChallengesLevelPackManager::Instance->exclamationMark, challengesStoreButton},
        {CoupleDancingLevelPackManager::Instance->exclamationMark, coupleDancingStoreButton}};
    for (const auto& [marked, tab] : marks) {
        if (marked) showExclamationMark(tab->transform());
    }
}

// Takes away tab buttons and leaves the panels alone. A pack's own `allowShowingInStore` counts
// only under the `lessNoisyStore` flag, while the content check on PoleDancing holds with or
// without it.
void UIStore::hideUnofferedTabs() const {
    const std::pair<Ref<SpecialLevelPackManager>, Ref<ExpandableTabButton>> packs[] = {
        {PoleDancingLevelPackManager::Instance, poleDancingStoreButton},
        {LovePosesLevelPackManager::Instance, lovePosesStoreButton},
        {CoupleDancingLevelPackManager::Instance, coupleDancingStoreButton}};
    for (const auto& [pack, tab] : packs) {
        if (flags().lessNoisyStore && !pack->allowShowingInStore) tab->object().setActive(false);
    }
    if (PoleDancingLevel::isConsideredObjectionableContent()) poleDancingStoreButton->object().setActive(false);
}

Routine UIStore::doOfferLevelSelection() {
    co_await nextFrame();
    if (!levelSelectionButton) co_return;
    const Ref<LevelDefinition> first = GameManager::Instance->levels->getLevelDefinition(1);
    // The order of the tests matters: the flags are read only once their instance exists, and the
    // first level is asked for its title only if there is such a level.
    levelSelectionButton->setActive(FeatureFlags::Instance && flags().regularLevelSelection && first &&
                                    first->get<LevelDefinitionTitle>());
}

// Built afresh from the fields on each call. A new tab needs a row here to be opened and closed
// with the others.
std::array<UIStore::Tab, 5> UIStore::tabs() const {
    return {{{VIP, vipStorePanel, vipStoreButton},
             {PoleDancing, poleDancingStorePanel, poleDancingStoreButton},
             {LovePoses, lovePosesStorePanel, lovePosesStoreButton},
             {Challenges, challengesPanel, challengesStoreButton},
             {CoupleDancing, coupleDancingStorePanel, coupleDancingStoreButton}}};
}

// Works in two passes, so that whatever a panel does on closing is over before the chosen one sets
// the shared title and preview. Opening the tab that is already open runs the same full round.
void UIStore::openTab(LevelPackSelection selection) {
    for (const Tab& tab : tabs()) {
        tab.panel->object().setActive(false);
        setButtonActive(tab.button, false);
        tab.panel->setStorePanelActive(false);
    }
    for (const Tab& tab : tabs()) {
        if (tab.selection != selection) continue;
        // A panel is told that it opens when its object is already active, and that it closes when
        // its object is already off.
        tab.panel->object().setActive(true);
        setButtonActive(tab.button, true);
        tab.panel->setStorePanelActive(true);
    }
}

void UIStore::handleLevelSelectionClick() {
    // Passes the same guard as `leaveFor`, so the ways out of the store compete for one input.
    if (spendInput()) GameManager::Instance->showLevelSelectionUi();
}

void UIStore::loadSpecialLevel(Ref<LevelDefinition> definition) {
    leaveFor(definition, true);
}

void UIStore::loadSpecialLevelWithoutAd(Ref<LevelDefinition> definition) {
    leaveFor(definition, StravonAdManager::Instance->requireAdWhenNavigatingToNextLevel);
}

// The single way out to a level. `definition` is null when the store is closed without a choice,
// and is passed on as it is.
void UIStore::leaveFor(const Ref<LevelDefinition>& definition, bool showAd) {
    // Its buttons are live while it fades out, and a second tap must not start a second load.
    if (spendInput()) GameManager::Instance->transitionToNextLevel(true, showAd, definition);
}

Ref<RewardScene> UIStore::setRewardScenePrefab(const Ref<RewardScene>& prefab) {
    if (currentRewardScene) {
        destroy(currentRewardScene->object());
        // Has to be empty before `refreshEmblem` looks at it, or the emblem would stay hidden
        // after the preview is gone.
        currentRewardScene = nullptr;
        rewardSceneImage->object().setActive(false);
        refreshEmblem();
    }
    if (!prefab) return {};
    // The new preview is a child of the store and lasts until the next call here replaces it.
    currentRewardScene = instantiate(prefab, Vec3(), Quat(), transform());
    rewardSceneImage->object().setActive(true);
    // A preview puts the silhouette away. This also hides the emblem, as the preview is already
    // set by now.
    showSilhouetteImages(false);
    return currentRewardScene;
}

// Shows the sprite as an outline with a filled part: 7 of 10 steps come in as 0.7, and 1.3 is cut
// to 1. A preview that is already there is not removed.
void UIStore::showRewardSilhouette(const Ref<Sprite>& sprite, float ratioCompleted) {
    showSilhouetteImages(true);
    rewardSilhouetteImage->sprite = rewardSilhouetteOutlineImage->sprite = sprite;
    rewardSilhouetteImage->fillAmount = clamp(ratioCompleted, 0.f, 1.f);
}

void UIStore::showSilhouetteImages(bool shown) const {
    rewardSilhouetteImage->object().setActive(shown);
    rewardSilhouetteOutlineImage->object().setActive(shown);
    refreshEmblem();
}

void UIStore::refreshEmblem() const {
    // Asks for the silhouette's own switch, so the answer does not depend on whether its parents
    // are active.
    if (emblem) emblem->setActive(!currentRewardScene && !rewardSilhouetteImage->object().activeSelf());
}

void UIStore::showExclamationMark(const Ref<Transform>& button) {
    // A tab without a mark among the objects searched is left as it is.
    if (const auto mark = find<ExclamationMarkSprite>(button, 3, true)) mark->object().setActive(true);
}

void UIStore::setButtonActive(const Ref<ExpandableTabButton>& button, bool active) {
    button->setExpanded(active);
}

// Scrolls the strip just far enough to show the tab with a margin of 50. In a view 1000 wide with
// the strip at -100, a tab whose right edge is at 1120 is 1120 + 50 - 100 - 1000 = 70 too far
// right, so the strip goes to -170. A tab whose left edge is at 60 gives 60 - 50 - 100 = -90, and
// the strip goes to -10.
void UIStore::ensureButtonInView(Ref<Button> button) {
    RectTransform& tab = button->rectTransform();
    const Ref<RectTransform> strip = tab.parent();
    const float x = strip->anchoredPosition().x;
    const float pastRight = tab.offsetMax().x + STRIP_MARGIN + x - strip->parent()->size().x;
    const float pastLeft = tab.offsetMin().x - STRIP_MARGIN + x;
    // The right edge is tested first and wins if the tab sticks out on both sides. Zero means the
    // tab is in view and nothing moves.
    const float shift = pastRight > 0 ? pastRight : std::min(pastLeft, 0.f);
    if (shift != 0) tween::anchoredX(strip, x - shift, STRIP_SCROLL_SECONDS).ease(Ease::OutSine);
}

}  // namespace quellor
