/*
 * Decides what a story item costs, which items are owned and whether a purchase goes through.
 * `InitializeModel` must run before purchases, since it fills the flags in memory from the
 * settings, and `TryPurchaseItem` checks those flags and updates both.
 */
#include "screens/meta/items/item_model.h"

#include "engine/storage/settings.h"
#include "game/switches/feature_flags.h"
#include "screens/meta/currency/currency_manager.h"

namespace quellor {

DATA_ASSET(ItemModel, DataAsset,
           FIELDS(itemId, itemDisplayName, itemUIImage, itemPrefab, isRv, itemPrice, levelIndex, abTestedItemPrice));
DATA_ASSET(AllItemsController, DataAsset, FIELDS(allItems, currencyController));

int ItemModel::ItemPrice() const {
    if (OverrideItemPrice > 0) return OverrideItemPrice;
    return FeatureFlags::Instance && flags().storyEconomy ? abTestedItemPrice : itemPrice;
}

void AllItemsController::InitializeModel() {
    itemIds.clear();
    std::ranges::stable_sort(allItems, {}, [](const Ref<ItemModel>& item) { return item->levelIndex; });
    for (const Ref<ItemModel>& item : allItems) {
        // Only the presence of the key counts, not its value, so taking an item away means
        // removing the key.
        item->DidPurchaseItem = item->DidDisplayItem = settings().has(ITEM_ID_PREFIX + item->itemId);
        itemIds.push_back(item->itemId);
    }
}

Ref<ItemModel> AllItemsController::GetItemById(const std::string& itemId) const {
    for (const Ref<ItemModel>& item : allItems) {
        if (item->itemId == itemId) return item;
    }
    return {};
}

// The id must belong to an item in `allItems`, as the lookup result is used at once.
bool AllItemsController::TryPurchaseItem(const std::string& itemId) {
    const Ref<ItemModel> item = GetItemById(itemId);
    if (item->isRv) return true;
    if (!currencyController->CanPurchase(*item) || item->DidPurchaseItem) return false;
    CurrencyManager::Instance->addCurrency(-item->ItemPrice());
    settings().setString(ITEM_ID_PREFIX + itemId, "Purchased");
    item->DidPurchaseItem = true;
    item->DidDisplayItem = false;
    settings().flush();
    return true;
}

}  // namespace quellor
