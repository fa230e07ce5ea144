/*
 * Runs the screen that presents one pack or challenge. On start it finds the definition for
 * specialLevelAd, lets it fill in the texts, buttons and scene, creates the scene, and a frame
 * later records the pack as advertised. A claim goes to the store unless the definition handles
 * it; declining goes to the story or the next level. Both click handlers disable the buttons
 * first, so a second click cannot start another transition.
 */
#include "screens/meta/advertising/special_level_ad_ui.h"

#include "behaviours/speech/bubble_sprites.h"
#include "game/flow/game_manager.h"
#include "game/switches/feature_flags.h"
#include "screens/meta/advertising/special_ad_progression_item_model.h"
#include "screens/meta/advertising/special_level_ad_definitions.h"
#include "screens/meta/packs/challenges_level_pack_manager.h"
#include "screens/meta/packs/level_pack_managers.h"
#include "screens/meta/packs/love_story_level_pack_manager.h"
#include "screens/meta/vip/reward_scene.h"
#include "services/audio/audio_manager.h"

namespace quellor {
namespace {

// Serves definitions and progression models alike, since both carry a specialLevelAd. The first
// match wins, and an unset Ref means there is none.
template <class Asset>
Ref<Asset> findFor(SpecialLevelAdUI::SpecialLevelAd ad, const List<Ref<Asset>>& assets) {
    for (const Ref<Asset>& asset : assets) {
        if (asset->specialLevelAd == ad) return asset;
    }
    return {};
}

}  // namespace

ENUM(SpecialLevelAdUI::SpecialLevelAd, PoleDancing, LovePoses, SquidChallenge, CrateChallenge, CoupleDancing, LoveStory,
     WeddingPhotoShoot);
COMPONENT(SpecialLevelAdUI, UIManager,
          FIELDS(claimButton, playButton, noThanksButton, specialLevelAd, title, claimButtonTextTitles, rewardScene,
                 textSpeechBubbleSprite, definitions, progressionModels),
          ACTIONS(handleClaimClick, handleNoThanksClick, markAllowShowingInStore));

void SpecialLevelAdUI::OnStart() {
    definition = findFor(specialLevelAd, definitions);
    if (definition) {
        definition->customize(*this);
    } else {
        logError("Special ad definition not found!! {}", specialLevelAd);
    }
    // Comes after customize, which may have just replaced the scene. With no definition, the scene
    // set on the screen itself is used.
    if (rewardScene) instantiate(rewardScene, Vec3(), Quat(), transform());
    AudioManager::Instance->play(AudioManager::CHEST_UNLOCK);
    start(doMarkAsAdvertised());
    UIManager::OnStart();
}

Routine SpecialLevelAdUI::doMarkAsAdvertised() {
    co_await nextFrame();
    markAllowShowingInStore(false);
    if (!FeatureFlags::Instance || !flags().fixSpecialLevelCompletion) co_return;
    // Marking the item here covers screens that were opened without the progress picture, so the
    // start-of-level advertisement does not present the same pack again.
    if (const auto model = findModel()) {
        model->markAsShown();
    } else {
        logError("Model not found!");
    }
}

Ref<SpecialAdProgressionItemModel> SpecialLevelAdUI::findModel() const {
    return findFor(specialLevelAd, progressionModels);
}

Ref<SpecialLevelPackManager> SpecialLevelAdUI::getStorePack(SpecialLevelAd ad) {
    // A new ad that has a store pack needs its own case; the default would quietly leave it unset,
    // and markAllowShowingInStore would then look for a challenge instead.
    switch (ad) {
        case SpecialLevelAd::PoleDancing: return PoleDancingLevelPackManager::Instance;
        case SpecialLevelAd::LovePoses: return LovePosesLevelPackManager::Instance;
        case SpecialLevelAd::CoupleDancing: return CoupleDancingLevelPackManager::Instance;
        default: return {};
    }
}

void SpecialLevelAdUI::markAllowShowingInStore(bool forceAddExclamationMark) {
    if (const auto pack = getStorePack(specialLevelAd)) {
        // The pack's call stands first so that it runs even when the mark is forced. The other way
        // round, a true flag would short-circuit the test and the pack would not be put on offer.
        if (pack->markAllowShowingInStore() || forceAddExclamationMark) pack->addExclamationMark();
    } else if (const auto challenge = ChallengesLevelPackManager::getAdvertisedChallenge(specialLevelAd)) {
        // The force flag plays no part for challenges: the mark is added on each call.
        ChallengesLevelPackManager::Instance->addExclamationMark(*challenge);
    }
}

void SpecialLevelAdUI::showPlayButton() const {
    claimButton->object().setActive(false);
    playButton->object().setActive(true);
}

void SpecialLevelAdUI::disableButtons() const {
    for (const Ref<Button>& button : {claimButton, playButton, noThanksButton}) button->interactable = false;
}

void SpecialLevelAdUI::handleClaimClick() {
    disableButtons();
    if (definition && definition->interceptClaimClick(*this)) return;
    const Ref<UIStore> store = GameManager::Instance->showStoreUi();
    if (!store) return;

    ChallengesLevelPackManager& challenges = *ChallengesLevelPackManager::Instance;
    if (specialLevelAd == SpecialLevelAd::CrateChallenge) {
        challenges.challengeTypeInFocus = ChallengesPanel::ChallengeType::Crate;
    } else if (specialLevelAd == SpecialLevelAd::WeddingPhotoShoot) {
        challenges.challengeTypeInFocus = ChallengesPanel::ChallengeType::WeddingPhotoShoot;
        // Reads and clears the flag in one step, handing the return to the story over to the
        // challenges manager, which acts on it once the photo shoot is complete.
        if (std::exchange(goToStoryWhenNoThanksClicked, false))
            challenges.goToStoryWhenWeddingPhotoShootComplete = true;
    }
    // Falls back to the VIP tab without a definition. The store is also told to press its claim
    // button itself, as the player has already claimed here.
    store->levelPackSelection = definition ? definition->pack : UIStore::LevelPackSelection::VIP;
    store->autoClickClaimButtonOnStart = true;
}

void SpecialLevelAdUI::handleNoThanksClick() {
    disableButtons();
    // The story takes the place of the next level rather than coming before it, and the flag is
    // used up by this one click.
    if (std::exchange(goToStoryWhenNoThanksClicked, false)) {
        LoveStoryLevelPackManager::Instance->loadLatestLevel();
    } else {
        GameManager::Instance->transitionToNextLevel(true, true);
    }
}

}  // namespace quellor
