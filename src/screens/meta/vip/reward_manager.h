#pragma once

#include "engine/localization/localization.h"
#include "engine/ui/sprite.h"
#include "game/catalogue/level_definition.h"

namespace quellor {

class LevelDefinitionList;
class RewardScene;

/// An entry of the VIP track: a level, and how it is presented.
class RewardDefinition : public LevelDefinition {
public:
    Ref<RewardScene> rewardScenePrefab;
    Ref<Sprite> sprite;
    LocalizedString localizedTitle;
    int requiredLevelIndex = 0;  ///< It is earned only once the main line is past this level.
};

/// The VIP track: a chain of levels, each earned percent by percent on the main line. Every change is saved at once.
class RewardManager : public Component {
public:
    static inline Ref<RewardManager> Instance;
    static constexpr auto VipPackName = "VIP";
    static constexpr int VIDEO_BOOST_PERCENT = 20;

    std::string exclamationMarkNotificationPrefKey = "VIPExclamationMark";
    float rewardAdvanceStep = 10;                  ///< Percent for each level.
    Ref<LevelDefinitionList> levelDefinitionList;  ///< A template, until its instance is put here at the start.
    Ref<LevelDefinitionList> levelDefinitionListAlternate;
    bool alternateLevelDefinitionListInitialized = false;
    List<Ref<RewardDefinition>> rewards;
    int currentRewardIndex = 0;  ///< Those before it have been claimed or passed.
    float previousRewardPercentage = 0;
    float currentRewardPercentage = 0;  ///< Above 100 only after a boost.
    bool exclamationMark = false;

    /// Unset past the end of the track, and until the main line has come far enough.
    Ref<RewardDefinition> getCurrentReward() const;
    /// The current reward can be claimed.
    bool isRewardAvailable() const { return currentRewardPercentage >= 100; }
    /// That reward has been claimed or passed.
    bool isRewardAvailable(int index) const { return index < currentRewardIndex; }
    bool isRewardClaimed(int index) const;

    void handleLevelAdvanced();
    void addPercentage(float delta, bool allowPercentageToGoBeyond100);
    void handleBoostPercentage(int percentageDelta) { addPercentage(static_cast<float>(percentageDelta), true); }
    /// Claims the current reward and answers it. Without one it changes nothing.
    Ref<RewardDefinition> handleClaimReward();
    /// For a reward that was passed.
    void handleClaimReward(int index);
    void forceClaimReward(int index);
    /// Passes a reward that is fully earned, which then waits in the store.
    void handleDismissReward();
    void addExclamationMark() { setExclamationMark(true); }
    void clearExclamationMark() { setExclamationMark(false); }

    void loadState();
    void saveState();
    void initializeLevelDefinitionList();
    /// The switch may be turned on after the start.
    void checkAlternateLevelDefinitionList();

protected:
    void OnCreate() override { Instance = this; }
    void OnStart() override;

private:
    void stamp(Level& level, const Ref<RewardDefinition>& reward);
    void moveToNextReward();
    void setExclamationMark(bool marked);
};

}  // namespace quellor
