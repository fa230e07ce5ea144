/*
 * Gives a developer shortcuts that wipe the saved settings, forget owned items or add 200 coins.
 */
#include "screens/meta/items/collection_scene_controller.h"

#include "engine/storage/settings.h"
#include "screens/meta/currency/currency_manager.h"

namespace quellor {

COMPONENT(CollectionSceneController, Component, FIELDS(allItemsController),
          ACTIONS(DeleteAllSavedSettings, ResetPurchasedItems, AddCurrency));

void CollectionSceneController::DeleteAllSavedSettings() {
    settings().removeAll();
    settings().flush();
}

// Only the saved keys go; `DidPurchaseItem` on a loaded item stays as it is until
// `InitializeModel` reads the settings again.
void CollectionSceneController::ResetPurchasedItems() {
    for (const Ref<ItemModel>& item : allItemsController->allItems) {
        settings().remove(AllItemsController::ITEM_ID_PREFIX + item->itemId);
    }
    settings().flush();
}

void CollectionSceneController::AddCurrency() {
    CurrencyManager::Instance->addCurrency(200);
}

}  // namespace quellor
