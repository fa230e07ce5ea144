// GameManager: switching screens and showing dialogs.

#include "game/flow/game_manager.h"
#include "game/util/transform_utils.h"
#include "screens/dialogs/ui_modal_text_dialog.h"
#include "screens/level/ui_gameplay.h"
#include "screens/meta/advertising/special_level_ad_progression_ui.h"
#include "screens/meta/advertising/special_level_ad_ui.h"
#include "screens/meta/vip/vip_reward_ui.h"
#include "screens/selection/level_selection_ui.h"
#include "screens/selection/story_selection_ui.h"
#include "screens/store/ui_store.h"
#include "services/offline/internet_required_ui.h"

namespace quellor {
namespace {

// Looks the dialog up in the scene on each call instead of keeping a reference, so the result is
// null when none is open and callers must test it.
Ref<UIModalTextDialog> findModal() {
    return TransformUtils::findInScene<UIModalTextDialog>(2);
}

// One body serves both public overloads, with plain and with localized strings. Title and message
// share the type Message, so the two kinds cannot be mixed in one call.
template <class Message>
Ref<UIModalTextDialog> showModal(GameManager& game, const Message& title, const Message& message, bool success) {
    // The old dialog has to go before the new one is created. The other way round, findModal could
    // return the new dialog and close it.
    game.hideModal();
    Ref<UIModalTextDialog> dialog = instantiate(game.modalTextDialogUI);
    dialog->setMessage(title, message, success);
    return dialog;
}

}  // namespace

// Dropping the reference after the destroy makes a second call do nothing.
void GameManager::hideUi() {
    if (ui) ui->hideAndDestroy();
    ui = nullptr;
}

Ref<UIGameplay> GameManager::showGameplayUi() {
    return showUi(gameplayUiPrefab);
}

Ref<UIStore> GameManager::showStoreUi() {
    return leaveLevelForUi(storeUiPrefab);
}

Ref<StorySelectionUI> GameManager::showStorySelectionUi() {
    return leaveLevelForUi(storySelectionUI);
}

Ref<LevelSelectionUI> GameManager::showLevelSelectionUi() {
    return leaveLevelForUi(levelSelectionUI);
}

Ref<VIPRewardUI> GameManager::showRewardUi() {
    return leaveLevelForUi(rewardUiPrefab);
}

Ref<SpecialLevelAdUI> GameManager::showSpecialLevelPackAdUi() {
    return leaveLevelForUi(specialLevelAdUI);
}

// The item is assigned once leaveLevelForUi has returned, so code of the screen that runs during
// its creation cannot read it yet.
Ref<SpecialLevelAdProgressionUI> GameManager::showSpecialLevelAdProgressionUi(Ref<SpecialAdProgressionItemModel> item) {
    Ref<SpecialLevelAdProgressionUI> screen = leaveLevelForUi(specialLevelAdProgressionUI);
    screen->specialAdProgressionItemModel = std::move(item);
    return screen;
}

Ref<InternetRequiredUI> GameManager::showInternetRequiredUI() {
    // A screen that is already up is returned as it is, so repeated calls do not stack copies.
    const auto shown = TransformUtils::findInScene<InternetRequiredUI>(3);
    return shown ? shown : instantiate(internetRequiredUI);
}

// Returns null when no console prefab is set, so callers must check the result.
Ref<UIManager> GameManager::showProductionDebugConsole() {
    return productionDebugConsole ? instantiate(productionDebugConsole) : nullptr;
}

Ref<UIModalTextDialog> GameManager::showModalTextDialogUi(const std::string& title, const std::string& message,
                                                          bool success) {
    return showModal(*this, title, message, success);
}

Ref<UIModalTextDialog> GameManager::showModalTextDialogUi(const LocalizedString& title, const LocalizedString& message,
                                                          bool success) {
    return showModal(*this, title, message, success);
}

void GameManager::hideModal() {
    if (const auto modal = findModal()) modal->hideAndDestroy();
}

void GameManager::hideModalById(const std::string& id) {
    // A dialog with another id stays open, so a late call cannot close one that has since replaced
    // its own.
    if (const auto modal = findModal(); modal && modal->modalId == id) modal->hideAndDestroy();
}

}  // namespace quellor
