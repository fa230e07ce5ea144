/*
 * Shows a pack's picture filling after a win, and leads on to the pack when it is full. OnStart
 * passes the sprite and the two fractions to showProgress; handleFilled opens the story or the ad
 * screen, and boost adds steps and opens this screen anew. The item model must be set before
 * OnStart, which dereferences it.
 */
#include "screens/meta/advertising/special_level_ad_progression_ui.h"

#include "game/flow/game_manager.h"
#include "game/switches/feature_flags.h"
#include "screens/meta/currency/currency_manager.h"
#include "screens/meta/packs/challenges_level_pack_manager.h"
#include "screens/meta/packs/love_story_level_pack_manager.h"
#include "services/audio/audio_manager.h"

namespace quellor {
namespace {

using Ad = SpecialLevelAdUI::SpecialLevelAd;

constexpr int LAST_LEVEL_INDEX_WITHOUT_BOOST = 4;
constexpr int BOOST_STEPS = 2;
constexpr int STORY_BOOST_COINS = 100;
constexpr int STORY_STARTING_COINS = 500;

}  // namespace

COMPONENT(SpecialLevelAdProgressionUI, RewardProgressUI, FIELDS(title));

void SpecialLevelAdProgressionUI::OnStart() {
    const SpecialAdProgressionItemModel& item = *specialAdProgressionItemModel;
    if (GameManager::Instance->levelIndex <= LAST_LEVEL_INDEX_WITHOUT_BOOST) avoidShowingPercentageBoost = true;
    title->setString(item.getTitle());
    title->setEnabled(true);
    // The model's own fractions stop at 1, but the method is virtual, so the cap also holds for an
    // override that runs past full.
    showProgress(item.getSprite(), item.getFromCompletionPercentage(), std::min(1.f, item.getToCompletionPercentage()));
    UIManager::OnStart();
}

void SpecialLevelAdProgressionUI::handleFilled() {
    AudioManager::Instance->play(AudioManager::CHEST_UNLOCK);
    const Ad ad = specialAdProgressionItemModel->specialLevelAd;
    if (ad == Ad::LoveStory) {
        openStory();
    } else {
        if (const auto challenge = ChallengesLevelPackManager::getAdvertisedChallenge(ad)) {
            // Set before the ad screen starts, because the challenges definition reads the focus
            // to choose its texts and scene.
            ChallengesLevelPackManager::Instance->challengeTypeInFocus = *challenge;
        }
        GameManager::Instance->showSpecialLevelPackAdUi()->specialLevelAd = ad;
    }
    specialAdProgressionItemModel->markAsShown();
}

void SpecialLevelAdProgressionUI::openStory() {
    CurrencyManager& coins = *CurrencyManager::Instance;
    // Tops the balance up to 500 instead of adding 500: 180 coins gain 320, and 500 or more gain
    // nothing.
    if (coins.count < STORY_STARTING_COINS) coins.addCurrency(STORY_STARTING_COINS - coins.count);
    // Leaves before the exclamation mark is cleared, so the story keeps its mark when it is not
    // entered.
    if (flags().doNotAutoEnterStory) return handleNoThanksButtonClick();
    LoveStoryLevelPackManager::Instance->clearExclamationMark();
    LoveStoryLevelPackManager::Instance->loadLatestLevel();
}

Ref<RewardProgressUI> SpecialLevelAdProgressionUI::boost() {
    // Kept on the shared model, where the reopened screen reads it. With a run from 6 to 10 and
    // levelIndex 8, the end fraction rises from 2/5 to 4/5.
    specialAdProgressionItemModel->numberOfSkippedSteps += BOOST_STEPS;
    if (specialAdProgressionItemModel->specialLevelAd == Ad::LoveStory) {
        CurrencyManager::Instance->addCurrency(STORY_BOOST_COINS);
    }
    return GameManager::Instance->showSpecialLevelAdProgressionUi(specialAdProgressionItemModel);
}

}  // namespace quellor
