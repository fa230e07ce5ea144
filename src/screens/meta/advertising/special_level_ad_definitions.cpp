/*
 * Fills the ad screen with the texts and scene of one pack. SpecialLevelAdUI calls customize from
 * its OnStart and then creates whatever ui.rewardScene holds, so the scene must be settled by the
 * time customize returns. A derived definition either changes its own fields before calling the
 * base, which copies them to the screen, or adjusts the screen afterwards.
 */
#include "screens/meta/advertising/special_level_ad_definitions.h"

#include "behaviours/speech/bubble_sprites.h"
#include "game/flow/game_manager.h"
#include "game/switches/feature_flags.h"
#include "screens/meta/currency/currency_manager.h"
#include "screens/meta/packs/challenges_level_pack_manager.h"
#include "screens/meta/packs/love_story_level_pack_manager.h"
#include "screens/meta/vip/reward_scene.h"
#include "services/audio/audio_manager.h"

namespace quellor {
namespace {

using Ad = SpecialLevelAdUI::SpecialLevelAd;

constexpr int LAST_LEVEL_INDEX_OF_FIRST_DANCE_SCENE = 40;
constexpr int LAST_LEVEL_INDEX_OF_FIRST_LOVE_SCENE = 20;
constexpr int STORY_GIFT_COINS = 250;

}  // namespace

DATA_ASSET(SpecialLevelAdDefinition, DataAsset,
           FIELDS(pack, specialLevelAd, message, claimButtonLabel, title, rewardScene, rvRequiredToUnlock));
DATA_ASSET(CoupleDancingSpecialLevelAdDefinition, SpecialLevelAdDefinition, FIELDS(alternateRewardScene));
DATA_ASSET(LovePosesSpecialLevelAdDefinition, SpecialLevelAdDefinition, FIELDS(mildRewardScenePrefab));
DATA_ASSET(ChallengesSpecialLevelAdDefinition, SpecialLevelAdDefinition,
           FIELDS(milkCrateChallengeMessage, milkCrateChallengeTitle, crateChallengeRewardScene, squidChallengeMessage,
                  squidChallengeTitle, squidChallengeRewardScene));
DATA_ASSET(StorySpecialLevelAdDefinition, SpecialLevelAdDefinition);

void SpecialLevelAdDefinition::customize(SpecialLevelAdUI& ui) {
    ui.title->setString(title);
    for (const Ref<LocalizedText>& label : ui.claimButtonTextTitles) label->setString(claimButtonLabel);
    ui.rewardScene = rewardScene;
    ui.textSpeechBubbleSprite->setMessage("UI", message.keyId, "You're gonna love these!");

    // Cleared before the test below, so that the play button already appears in this same call.
    if (specialLevelAd == Ad::WeddingPhotoShoot &&
        ChallengesLevelPackManager::Instance->weddingPhotoShootChallengeUnlocked) {
        rvRequiredToUnlock = false;
    }
    // For the squid challenge, squidRv keeps the claim button even when the definition asks for no
    // video.
    if (!rvRequiredToUnlock && !(specialLevelAd == Ad::SquidChallenge && flags().squidRv)) ui.showPlayButton();
}

void CoupleDancingSpecialLevelAdDefinition::customize(SpecialLevelAdUI& ui) {
    // Index 40 still gets the first scene and 41 the alternate one. It goes into the field before
    // the base call, because the base copies rewardScene to the screen.
    if (GameManager::Instance->levelIndex > LAST_LEVEL_INDEX_OF_FIRST_DANCE_SCENE && flags().compatibilityVersion > 1) {
        rewardScene = alternateRewardScene;
        AudioManager::Instance->play(AudioManager::LATIN_MUSIC);
        AudioManager::Instance->stopMusic(true);
    }
    SpecialLevelAdDefinition::customize(ui);
}

void LovePosesSpecialLevelAdDefinition::customize(SpecialLevelAdUI& ui) {
    SpecialLevelAdDefinition::customize(ui);
    // Runs after the base, which would otherwise put the usual scene back. Only the screen is
    // changed, so the asset keeps its own scene. Index 20 still shows the usual one, 21 the
    // milder.
    if (GameManager::Instance->levelIndex > LAST_LEVEL_INDEX_OF_FIRST_LOVE_SCENE)
        ui.rewardScene = mildRewardScenePrefab;
}

void ChallengesSpecialLevelAdDefinition::customize(SpecialLevelAdUI& ui) {
    // The focus has to be set before the ad screen starts. The chosen texts go into this
    // definition's fields, where the base reads them; with another focus the fields are used as
    // they stand.
    const auto focus = ChallengesLevelPackManager::Instance->challengeTypeInFocus;
    if (focus == ChallengesPanel::ChallengeType::Squid) {
        message = squidChallengeMessage;
        title = squidChallengeTitle;
        rewardScene = squidChallengeRewardScene;
        // Without squidRv the button is switched whatever rvRequiredToUnlock says, and the base
        // call never switches it back.
        if (!flags().squidRv) ui.showPlayButton();
    } else if (focus == ChallengesPanel::ChallengeType::Crate) {
        message = milkCrateChallengeMessage;
        title = milkCrateChallengeTitle;
        rewardScene = crateChallengeRewardScene;
    }
    SpecialLevelAdDefinition::customize(ui);
}

void StorySpecialLevelAdDefinition::customize(SpecialLevelAdUI& ui) {
    ui.showPlayButton();
    // Paid as the screen opens, not on the click, so a player who turns the story down keeps the
    // coins.
    CurrencyManager::Instance->addCurrency(STORY_GIFT_COINS);
    SpecialLevelAdDefinition::customize(ui);
}

bool StorySpecialLevelAdDefinition::interceptClaimClick(SpecialLevelAdUI&) {
    LoveStoryLevelPackManager::Instance->loadLatestLevel();
    // Stops handleClaimClick before it opens the store.
    return true;
}

}  // namespace quellor
