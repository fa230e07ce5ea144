/*
 * Keeps the coin balance, loading it on creation and writing it to the settings at each
 * addCurrency, which then notifies the love story manager. CanPurchase only compares the balance
 * with the price and takes nothing.
 */
#include "screens/meta/currency/currency_manager.h"

#include <climits>

#include "engine/storage/settings.h"
#include "screens/meta/items/item_model.h"
#include "screens/meta/packs/love_story_level_pack_manager.h"

namespace quellor {

COMPONENT(CurrencyManager, Component, ACTIONS(addCurrency));
DATA_ASSET(CurrencyController, DataAsset);

void CurrencyManager::OnCreate() {
    Instance = this;
    count = settings().getInt(CURRENCY_COUNT_CONFIG, 0);
}

void CurrencyManager::addCurrency(int amount) {
    // Added in 64 bits, since an int sum could overflow before the clamp. A balance of 30 with -50
    // ends at 0, and INT_MAX with 50 stays put.
    count = static_cast<int>(std::clamp<int64_t>(int64_t{count} + amount, 0, INT_MAX));
    settings().setInt(CURRENCY_COUNT_CONFIG, count);
    LoveStoryLevelPackManager::Instance->handleCurrencyChanged();
}

bool CurrencyController::CanPurchase(const ItemModel& item) const {
    return CurrencyManager::Instance->count >= item.ItemPrice();
}

}  // namespace quellor
