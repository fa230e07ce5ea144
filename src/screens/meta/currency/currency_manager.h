#pragma once

#include "game/prelude.h"

namespace quellor {

class ItemModel;

/// Keeps the player's coins.
class CurrencyManager : public Component {
public:
    static inline Ref<CurrencyManager> Instance;
    static constexpr auto CURRENCY_COUNT_CONFIG = "CurrencyCount";

    int count = 0;

    int getCurrencyCount() const { return count; }
    /// A negative amount spends, down to 0 at most.
    void addCurrency(int amount);

protected:
    void OnCreate() override;
};

/// Tells what the player can afford.
class CurrencyController : public DataAsset {
public:
    bool CanPurchase(const ItemModel& item) const;
};

}  // namespace quellor
