/*
 * Fills a card from its item model, shows the one state that fits and handles the purchase button.
 * `UpdateUI` derives the state from the model and from what the player can afford, so it can be
 * called again after either changes; the owned item's object is placed only once per
 * initialization.
 */
#include "screens/meta/items/item_ui.h"

#include "game/util/transform_utils.h"
#include "screens/meta/currency/currency_manager.h"
#include "screens/meta/story/meta_canvas.h"
#include "services/audio/audio_manager.h"

namespace quellor {

COMPONENT(ItemUI, Component,
          FIELDS(allItemsController, currencyController, itemModel, itemImages, itemNameTexts, itemPriceTexts,
                 itemPrefabContainer, itemOwned, itemAvailableWithCoin, itemAvailableWithRV, itemUnavailable,
                 notEnoughCoinsToastMessage, optionalObjectToEnable),
          ACTIONS(InitializeItemUI, UpdateUI, Button_PurchaseItem));

void ItemUI::InitializeItemUI() {
    didInstantiateItemPrefab = false;
    for (const Ref<Image>& image : itemImages) image->sprite = itemModel->itemUIImage;
    for (const Ref<Text>& label : itemNameTexts) label->text = itemModel->itemDisplayName;
    for (const Ref<Text>& label : itemPriceTexts) label->text = std::to_string(itemModel->ItemPrice());
    UpdateUI();
}

void ItemUI::UpdateUI() {
    const bool owned = itemModel->DidPurchaseItem;
    const bool forCoins = !owned && !itemModel->isRv;
    const bool affordable = currencyController->CanPurchase(*itemModel);
    itemOwned->setActive(owned);
    itemAvailableWithCoin->setActive(forCoins && affordable);
    itemAvailableWithRV->setActive(!owned && itemModel->isRv);
    itemUnavailable->setActive(forCoins && !affordable);

    // The exchange runs only for an owned item, so the flag stays clear until there is something
    // to place.
    if (!owned || std::exchange(didInstantiateItemPrefab, true)) return;
    if (optionalObjectToEnable) {
        optionalObjectToEnable->setActive(true);
    } else if (itemModel->itemPrefab) {
        instantiate(itemModel->itemPrefab, itemPrefabContainer);
    }
}

void ItemUI::Button_PurchaseItem() {
    if (itemModel->DidPurchaseItem) return;
    // Being owned was ruled out above, so a refusal here means too few coins.
    if (!allItemsController->TryPurchaseItem(itemModel->itemId)) return notEnoughCoinsToastMessage->setActive(true);
    UpdateUI();
    // An `isRv` item gets this far without being bought, and must not set off the reward sound.
    if (!itemModel->DidPurchaseItem) return;
    AudioManager::Instance->play(AudioManager::SUDDEN_REWARD);
    if (const auto canvas = findParent<MetaCanvas>(this)) canvas->animateCurrency(transform());
}

}  // namespace quellor
