#pragma once

#include "engine/ui/sprite.h"
#include "game/prelude.h"

namespace quellor {

class CurrencyController;

/// Something bought with coins, which opens a chapter of the story.
class ItemModel : public DataAsset {
public:
    std::string itemId, itemDisplayName;
    Ref<Sprite> itemUIImage;
    Ref<Object> itemPrefab;  ///< Placed on its card once it is owned.
    bool isRv = false;       ///< It is not sold for coins.
    int itemPrice = 0;
    int levelIndex = 0;         ///< The position of its chapter, from 0.
    int abTestedItemPrice = 0;  ///< Its price under the switch `storyEconomy`.

    int OverrideItemPrice = 0;  ///< Holds over both prices when above 0.
    bool DidPurchaseItem = false;
    bool DidDisplayItem = false;

    const std::string& ItemId() const { return itemId; }
    const std::string& ItemDisplayName() const { return itemDisplayName; }
    Ref<Sprite> ItemUIImage() const { return itemUIImage; }
    Ref<Object> ItemPrefab() const { return itemPrefab; }
    bool IsRv() const { return isRv; }
    int LevelIndex() const { return levelIndex; }
    int ItemPrice() const;
};

/// Every story item, and the rule for buying one.
class AllItemsController : public DataAsset {
public:
    static constexpr auto ITEM_ID_PREFIX = "Item_";

    List<Ref<ItemModel>> allItems;
    Ref<CurrencyController> currencyController;
    List<std::string> itemIds;

    const List<Ref<ItemModel>>& AllItems() const { return allItems; }
    /// Sorts the items by chapter, and reads which are owned.
    void InitializeModel();
    Ref<ItemModel> GetItemById(const std::string& itemId) const;
    /// False when it is too dear or already owned. For an `isRv` item it answers true and buys nothing.
    bool TryPurchaseItem(const std::string& itemId);
};

}  // namespace quellor
