#pragma once

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "screens/meta/items/item_model.h"

namespace quellor {

/// The card on which a story item is shown and bought.
class ItemUI : public Component {
public:
    Ref<AllItemsController> allItemsController;
    Ref<CurrencyController> currencyController;
    Ref<ItemModel> itemModel;
    List<Ref<Image>> itemImages;
    List<Ref<Text>> itemNameTexts, itemPriceTexts;
    Ref<Transform> itemPrefabContainer;
    Ref<Object> itemOwned, itemAvailableWithCoin, itemAvailableWithRV, itemUnavailable;  ///< One is shown at a time.
    Ref<Object> notEnoughCoinsToastMessage;
    Ref<Object> optionalObjectToEnable;  ///< Activated in place of the item's own object, once it is owned.
    bool didInstantiateItemPrefab = false;

    Ref<ItemModel> getItemModel() const { return itemModel; }
    void InitializeItemUI();
    void UpdateUI();
    void Button_PurchaseItem();

protected:
    void OnStart() override { InitializeItemUI(); }
};

}  // namespace quellor
