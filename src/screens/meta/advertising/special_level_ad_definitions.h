#pragma once

#include "screens/meta/advertising/special_level_ad_ui.h"
#include "screens/store/ui_store.h"

namespace quellor {

/// The texts and the little scene that present one pack. What `customize` writes into the asset itself lasts until
/// the game closes.
class SpecialLevelAdDefinition : public DataAsset {
public:
    UIStore::LevelPackSelection pack = UIStore::LevelPackSelection::VIP;  ///< The tab that a claim opens.
    SpecialLevelAdUI::SpecialLevelAd specialLevelAd = SpecialLevelAdUI::SpecialLevelAd::PoleDancing;
    LocalizedString message, claimButtonLabel, title;
    Ref<RewardScene> rewardScene;
    bool rvRequiredToUnlock = true;

    virtual void customize(SpecialLevelAdUI& ui);
    /// True when it has dealt with the claim itself.
    virtual bool interceptClaimClick(SpecialLevelAdUI&) { return false; }
};

/// Plays its own music, and shows another scene later in the game.
class CoupleDancingSpecialLevelAdDefinition : public SpecialLevelAdDefinition {
public:
    Ref<RewardScene> alternateRewardScene;

    void customize(SpecialLevelAdUI& ui) override;
};

/// Shows a milder scene later in the game.
class LovePosesSpecialLevelAdDefinition : public SpecialLevelAdDefinition {
public:
    Ref<RewardScene> mildRewardScenePrefab;

    void customize(SpecialLevelAdUI& ui) override;
};

/// Presents whichever of the crate and squid challenges is in focus.
class ChallengesSpecialLevelAdDefinition : public SpecialLevelAdDefinition {
public:
    LocalizedString milkCrateChallengeMessage, milkCrateChallengeTitle, squidChallengeMessage, squidChallengeTitle;
    Ref<RewardScene> crateChallengeRewardScene, squidChallengeRewardScene;

    void customize(SpecialLevelAdUI& ui) override;
};

/// Pays some coins, and leads straight into the story.
class StorySpecialLevelAdDefinition : public SpecialLevelAdDefinition {
public:
    void customize(SpecialLevelAdUI& ui) override;
    bool interceptClaimClick(SpecialLevelAdUI&) override;
};

}  // namespace quellor
