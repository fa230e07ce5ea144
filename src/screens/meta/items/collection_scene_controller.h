#pragma once

#include "screens/meta/items/item_model.h"

namespace quellor {

/// The buttons of a developer's scene for trying out the item economy.
class CollectionSceneController : public Component {
public:
    Ref<AllItemsController> allItemsController;

    void DeleteAllSavedSettings();
    void ResetPurchasedItems();
    void AddCurrency();

protected:
    void OnCreate() override { allItemsController->InitializeModel(); }
};

}  // namespace quellor
