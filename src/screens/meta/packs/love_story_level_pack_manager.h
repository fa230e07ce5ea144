#pragma once

#include "screens/meta/packs/special_level_pack_manager.h"

namespace quellor {

class AllItemsController;
class ItemModel;
class UITransition;

/// The story: a pack whose chapters are all unlocked, and are paid for with the items that each one needs.
class LoveStoryLevelPackManager : public SpecialLevelPackManager {
public:
    static inline Ref<LoveStoryLevelPackManager> Instance;
    static constexpr auto HIGHEST_ACCESSIBLE_LEVEL_INDEX_DURING_LAST_VISIT_CONFIG = "LoveStoryLastLevelIndex";

    Ref<AllItemsController> allItemsController;
    List<Ref<ItemModel>> items;  ///< In buying order.
    int highestAccessibleLevelIndex = -1;
    int lastNotifiedAvailableLevelIndex = -1;

    /// The furthest position that the balance would buy items for; -1 when it buys none.
    int getHighestAccessibleLevelIndex();
    /// The position of the last item that is owned, or -1.
    int getHighestPurchasedIndex() const;
    /// The position to play now. An old install is first moved on past the chapters it has bought, and that is saved.
    int getLatestLevelIndex();
    /// What `getLatestLevelIndex` answers, without moving or saving anything.
    int peekLatestLevelIndex() const;
    /// The next item is affordable.
    bool isAtLeastOneItemAvailableToPurchase() const;
    int getRequiredCurrencyToUnlockFirstLevel() const;
    bool isLastLevel() const { return currentLevelIndex >= definitions.count() - 1; }
    bool isLatestLoveStoryLevelLoaded();
    /// An earlier chapter is being replayed, so its video need not be watched again.
    bool shouldAvoidDupliateStoryRv();

    void loadLatestLevel();
    void replayStoryLevel(int index);
    void handleVisited();
    void handleCurrencyChanged();

    void transitionToNextLevel(Ref<SpecialLevelDefinition> definition) override;
    bool shouldShowAdWhenAdvancingLevel() override;

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    void applyPriceExperiments();
    bool isPlaceKnownOnlyByPurchases() const;
    /// Unset when the loaded chapter names no iris.
    static Ref<UITransition> createCircleTransition();
};

}  // namespace quellor
