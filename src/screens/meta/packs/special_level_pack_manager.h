#pragma once

#include "game/catalogue/level_definition.h"
#include "screens/store/ui_store.h"
#include "services/ads/stravon_ad_manager.h"

namespace quellor {

class LevelDefinitionList;

/// An entry of a pack's list, with the picture of its store button.
class SpecialLevelDefinition : public LevelDefinition {
public:
    Ref<Sprite> sprite;

    /// The entries of a list, which it initializes. Throws when one is of another kind.
    static List<Ref<SpecialLevelDefinition>> collect(LevelDefinitionList& list);
};

/// A short chain of levels beside the main line. It knows how far the player has come and how many levels are
/// unlocked, and decides what follows a win or a restart. Positions count from 0.
class SpecialLevelPackManager : public Component {
public:
    std::string name;
    std::string currentLevelIndexPrefKey, claimedLevelIndexPrefKey;
    std::string everShowedExclamationMarkNotificationPrefKey, exclamationMarkNotificationPrefKey,
        allowShowingInStorePrefKey;
    Ref<LevelDefinitionList> levelDefinitionList;  ///< A template, until `initialize` puts its instance here.
    List<Ref<SpecialLevelDefinition>> definitions;
    UIStore::LevelPackSelection storeSelection = UIStore::LevelPackSelection::VIP;
    StravonAdManager::RewardAdPlacement rewardAdPlacement{};
    bool showAdWhenAdvancingLevel = true;
    int currentLevelIndex = 0;  ///< The furthest position reached.
    int claimedLevelIndex = 0;  ///< How many levels are unlocked; it may exceed the level count.
    bool exclamationMark = false;
    bool everShowedExclamationMark = false;
    bool allowShowingInStore = false;
    bool unlockRemainingIfLessThan3Left = false;

    void initialize();
    virtual void transitionToNextLevel(Ref<SpecialLevelDefinition> definition);
    virtual bool shouldShowAdWhenAdvancingLevel() { return showAdWhenAdvancingLevel; }
    /// Unlocks the next three levels.
    virtual void handleClaimReward();

    /// True the first time only.
    bool markAllowShowingInStore();
    void addExclamationMark();
    void clearExclamationMark();
    /// These two only ever raise their counter.
    void setCurrentRewardIndex(int index);
    void setClaimedRewardIndex(int index);

    bool isRewardAvailable(int index) const { return index <= currentLevelIndex && doesRewardExist(index); }
    bool isRewardClaimed(int index) const { return index < claimedLevelIndex && doesRewardExist(index); }
    bool doesRewardExist(int index) const { return index < definitions.count(); }
    int getCurrentRewardIndex() const { return currentLevelIndex; }
    int getClaimedLevelIndex() const { return claimedLevelIndex; }

    void loadState();
    void saveState();

protected:
    void OnStart() override { initialize(); }

private:
    void stamp(Level& level, int position);
    void handleLevelWon(int position);
};

}  // namespace quellor
