/*
 * Fills the tiles of a level pack's tab and runs its claim and play buttons. A subclass picks the
 * pack's manager, then the shared creation code sets up the tiles and notes the last claimed and
 * the last unclaimed reward within reach, from which it chooses the main button. A claim goes
 * through a reward ad, is then booked with the manager, and ends in loading a level through the
 * store.
 */
#include "screens/store/pack_store_panels.h"

#include "engine/ui/widget_tweens.h"
#include "screens/meta/packs/level_pack_managers.h"
#include "screens/meta/vip/reward_scene.h"

namespace quellor {
namespace {

using enum UIStoreButton::StoreButtonState;

// Counted from zero: tiles 0 to 8 come before it.
constexpr int FIRST_TILE_OF_SECOND_PAGE = 9;

}  // namespace

COMPONENT(SpecialLevelPackStorePanel, UIStorePanel,
          FIELDS(buttons, playButton, claimButton, rewardScenePrefab, localizedTitle),
          ACTIONS(handleClaimButtonClick, handlePlayButtonClick, handleClaimedButtonClick, loadLatestLevel));
COMPONENT(PoleDancingStorePanel, SpecialLevelPackStorePanel);
COMPONENT(CoupleDancingStorePanel, SpecialLevelPackStorePanel);
COMPONENT(LovePosesStorePanel, SpecialLevelPackStorePanel, FIELDS(scrollView));

void SpecialLevelPackStorePanel::OnCreate() {
    for (int i = 0; i < buttons.count(); ++i) buildButton(i);
    showMainButton();
}

void SpecialLevelPackStorePanel::buildButton(int index) {
    UIStoreButton& tile = *buttons[index];
    tile.setShowVideoAdIcon(false);
    // A tile beyond the pack's rewards gets no click handler and leaves both latest indices alone.
    if (!manager->doesRewardExist(index)) return tile.object().setActive(false);

    const bool reached = manager->isRewardAvailable(index);
    const bool unlocked = manager->isRewardClaimed(index);
    if (reached || unlocked) tile.setSprite(manager->definitions[index]->sprite);
    tile.setButtonState(!unlocked ? Unavailable : reached ? AvailableAndSelected : AvailableAndGrayedOut);
    // Has to follow `setButtonState`, which sets the tick by its own rule and would overwrite this
    // one.
    tile.setShowCheckmarkIcon(reached && unlocked);

    Event<>& onClick = tile.button->onClick;
    if (reached && unlocked) {
        // Tiles are built in rising order, so the last write wins and the highest such index
        // remains.
        latestClaimedAvailableRewardIndex = index;
        onClick.add(this, [this, index] { handleClaimedButtonClick(index); });
    } else if (reached) {
        latestUnclaimedAvailableRewardIndex = index;
        onClick.add(this, &SpecialLevelPackStorePanel::handleClaimButtonClick);
    } else if (unlocked) {
        onClick.add(this, &SpecialLevelPackStorePanel::loadLatestLevel);
    }
}

void SpecialLevelPackStorePanel::showMainButton() {
    // With claimed rewards up to 2 and reward 3 waiting, 2 < 3 asks for a claim. With 4 claimed
    // and 3 waiting, play is offered. When both are still -1, neither button shows.
    const bool mustClaim = latestClaimedAvailableRewardIndex < latestUnclaimedAvailableRewardIndex;
    const bool canPlay = !mustClaim && latestClaimedAvailableRewardIndex >= 0;
    claimButton->object().setActive(mustClaim);
    playButton->object().setActive(canPlay);
    if (mustClaim) wiggleButton(claimButton);
    if (canPlay) buttons[getLatestRewardIndex()]->setButtonState(AvailableAndUnselected);
}

void SpecialLevelPackStorePanel::setStorePanelActive(bool active) {
    if (!active) return;
    manager->clearExclamationMark();
    uiStore->setRewardScenePrefab(rewardScenePrefab);
    uiStore->setTitle(localizedTitle);
    // The flag is cleared before the click, so opening another tab later does not start a second
    // ad.
    if (std::exchange(uiStore->autoClickClaimButtonOnStart, false)) handleClaimButtonClick();
}

// Both main buttons stay off while the ad is pending; either callback turns them on again.
void SpecialLevelPackStorePanel::handleClaimButtonClick() {
    setMainButtonsInteractable(false);
    StravonAdManager::Instance->showRewardAd(
        manager->rewardAdPlacement, {this, &SpecialLevelPackStorePanel::handleRewardGranted},
        {this, [this] { setMainButtonsInteractable(true); }}, claimButton->transform());
}

void SpecialLevelPackStorePanel::handleRewardGranted() {
    // Booked first, because `loadLatestLevel` reads the manager's current index afresh.
    manager->handleClaimReward();
    loadLatestLevel();
    setMainButtonsInteractable(true);
}

void SpecialLevelPackStorePanel::setMainButtonsInteractable(bool interactable) const {
    playButton->interactable = claimButton->interactable = interactable;
}

void SpecialLevelPackStorePanel::handleClaimedButtonClick(int index) {
    uiStore->loadSpecialLevel(manager->definitions[index]);
}

// Caps the manager's index to what has both a tile and a definition: index 12 with 10 tiles and 11
// definitions gives 9. Both lists need at least one entry, or the result is -1.
int SpecialLevelPackStorePanel::getLatestRewardIndex() const {
    return std::min({manager->currentLevelIndex, buttons.count() - 1, manager->definitions.count() - 1});
}

void PoleDancingStorePanel::OnCreate() {
    manager = PoleDancingLevelPackManager::Instance;
    SpecialLevelPackStorePanel::OnCreate();
}

void CoupleDancingStorePanel::OnCreate() {
    manager = CoupleDancingLevelPackManager::Instance;
    SpecialLevelPackStorePanel::OnCreate();
}

void LovePosesStorePanel::OnCreate() {
    manager = LovePosesLevelPackManager::Instance;
    SpecialLevelPackStorePanel::OnCreate();
    // Slides left by half the strip's width, so a strip 1200 wide ends at -600.
    if (manager->isRewardAvailable(FIRST_TILE_OF_SECOND_PAGE))
        tween::anchoredX(scrollView, -scrollView->size().x / 2, 1);
}

}  // namespace quellor
