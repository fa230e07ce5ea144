#include "screens/meta/advertising/special_level_ad_progression_ui.h"

#include "engine/ui/widget_tweens.h"
#include "game/flow/game_manager.h"
#include "game/switches/feature_flags.h"
#include "screens/meta/currency/currency_manager.h"
#include "screens/meta/packs/challenges_level_pack_manager.h"
#include "screens/meta/packs/love_story_level_pack_manager.h"
#include "services/audio/audio_manager.h"

namespace quellor {
namespace {

using Ad = SpecialLevelAdUI::SpecialLevelAd;

constexpr std::string_view PERCENT_PLACEHOLDER = "{Percent}";
constexpr int LAST_LEVEL_INDEX_WITHOUT_BOOST = 4;
constexpr int BOOST_STEPS = 2;
constexpr int STORY_BOOST_COINS = 100;
constexpr int STORY_STARTING_COINS = 500;
constexpr float COUNT_UP_SECONDS = 2;
constexpr float FILL_SECONDS = 1.5f;
constexpr float HALF_PULSE_SECONDS = 0.25f;
constexpr float NO_THANKS_SECONDS = 2;
constexpr float BOOST_GUARD_SECONDS = 0.75f;
constexpr float DECLINE_AFTER_VIDEO_SECONDS = 3;

}  // namespace

COMPONENT(SpecialLevelAdProgressionUI, UIManager,
          FIELDS(rewardImage, rewardImageOutline, unlockedLocalizedString, unlockedText, title, boostPercentageButton,
                 noThanksButton, audioAdUnitAnchor, showAdOnStart),
          ACTIONS(handleBoostPercentageButtonClick, handleNoThanksButtonClick));

int SpecialLevelAdProgressionUI::toPercent(float fraction) {
    constexpr float ROUNDING_ERROR = 1e-3f;
    return static_cast<int>(std::ceil(fraction * 100 - ROUNDING_ERROR));
}

void SpecialLevelAdProgressionUI::OnStart() {
    const SpecialAdProgressionItemModel& item = *specialAdProgressionItemModel;
    startTimestamp = Time::now();
    if (GameManager::Instance->levelIndex <= LAST_LEVEL_INDEX_WITHOUT_BOOST) avoidShowingPercentageBoost = true;
    rewardImage->sprite = rewardImageOutline->sprite = item.getSprite();
    title->setString(item.getTitle());
    title->setEnabled(true);
    AudioManager::Instance->play("Pops");

    const float from = item.getFromCompletionPercentage();
    const float to = std::min(1.f, item.getToCompletionPercentage());
    countUp(from, to);
    updateButtons(to);
    fill(from, to);
    UIManager::OnStart();
}

void SpecialLevelAdProgressionUI::countUp(float from, float to) {
    unlockedText->text.clear();
    unlockedLocalizedString->updated.add(this, &SpecialLevelAdProgressionUI::onUpdateUnlockedText);
    updateUnlockedText(0);
    const auto show = [this, to](float value) { updateUnlockedText(toPercent(std::min(value, to))); };
    tween::between(this, from, to, COUNT_UP_SECONDS, show).ease(Ease::Linear);
}

void SpecialLevelAdProgressionUI::updateUnlockedText(int percent) {
    percentage = percent;
    unlockedLocalizedString->refresh();
}

void SpecialLevelAdProgressionUI::onUpdateUnlockedText(std::string text) {
    if (const size_t at = text.find(PERCENT_PLACEHOLDER); at != std::string::npos) {
        text.replace(at, PERCENT_PLACEHOLDER.size(), std::to_string(percentage));
    }
    unlockedText->text = std::move(text);
}

void SpecialLevelAdProgressionUI::fill(float from, float to) {
    rewardImage->fillAmount = from;
    const Sequence filling = tween::sequence().append(tween::fillAmount(rewardImage, to, FILL_SECONDS));
    if (to < 1) return;
    for (const auto& [scale, alpha] : {std::pair(1.2f, 0.f), std::pair(1.f, 1.f)}) {
        filling.append(tween::scale(rewardImage->transform(), scale, HALF_PULSE_SECONDS))
            .join(tween::scale(rewardImageOutline->transform(), scale, HALF_PULSE_SECONDS))
            .join(tween::fade(rewardImage, alpha, HALF_PULSE_SECONDS));
    }
    filling.call(this, [this] { handleFilled(); });
}

void SpecialLevelAdProgressionUI::updateButtons(float fraction) {
    noThanksButton->object().setActive(false);
    boostPercentageButton->object().setActive(fraction < 1 && !avoidShowingPercentageBoost);
    if (fraction >= 1) return;
    callAfter(NO_THANKS_SECONDS, [this] {
        if (avoidShowingPercentageBoost) return handleNoThanksButtonClick();
        if (!advanced) noThanksButton->object().setActive(true);
    });
}

void SpecialLevelAdProgressionUI::handleFilled() {
    AudioManager::Instance->play("ChestUnlock");
    const Ad ad = specialAdProgressionItemModel->specialLevelAd;
    if (ad == Ad::LoveStory) {
        openStory();
    } else {
        if (const auto challenge = ChallengesLevelPackManager::getAdvertisedChallenge(ad)) {
            ChallengesLevelPackManager::Instance->challengeTypeInFocus = *challenge;
        }
        GameManager::Instance->showSpecialLevelPackAdUi()->specialLevelAd = ad;
    }
    specialAdProgressionItemModel->markAsShown();
}

void SpecialLevelAdProgressionUI::openStory() {
    CurrencyManager& coins = *CurrencyManager::Instance;
    if (coins.count < STORY_STARTING_COINS) coins.addCurrency(STORY_STARTING_COINS - coins.count);
    if (flags().doNotAutoEnterStory) return handleNoThanksButtonClick();
    LoveStoryLevelPackManager::Instance->clearExclamationMark();
    LoveStoryLevelPackManager::Instance->loadLatestLevel();
}

void SpecialLevelAdProgressionUI::handleBoostPercentageButtonClick() {
    if (Time::now() - startTimestamp < BOOST_GUARD_SECONDS) return;
    boostPercentageButton->interactable = false;
    if (advanced) return;
    StravonAdManager::Instance->showRewardAd(StravonAdManager::RewardAdPlacement::VIPProgression,
                                             {this, &SpecialLevelAdProgressionUI::handlePercentageBoostGranted},
                                             {this, &SpecialLevelAdProgressionUI::handleBoostPercentageClosed},
                                             boostPercentageButton->transform());
}

void SpecialLevelAdProgressionUI::handlePercentageBoostGranted() {
    if (std::exchange(advanced, true)) return;
    specialAdProgressionItemModel->numberOfSkippedSteps += BOOST_STEPS;
    const auto boosted = GameManager::Instance->showSpecialLevelAdProgressionUi(specialAdProgressionItemModel);
    boosted->avoidShowingPercentageBoost = true;
    if (FeatureFlags::Instance && flags().audioAds) boosted->showAdOnStart = false;
    if (specialAdProgressionItemModel->specialLevelAd == Ad::LoveStory) {
        CurrencyManager::Instance->addCurrency(STORY_BOOST_COINS);
    }
}

void SpecialLevelAdProgressionUI::handleBoostPercentageClosed() {
    start(doNoThanksWithDelay(DECLINE_AFTER_VIDEO_SECONDS));
}

Routine SpecialLevelAdProgressionUI::doNoThanksWithDelay(float delay) {
    co_await seconds(delay);
    handleNoThanksButtonClick();
}

void SpecialLevelAdProgressionUI::handleNoThanksButtonClick() {
    noThanksButton->interactable = false;
    if (!std::exchange(advanced, true)) GameManager::Instance->transitionToNextLevel(true, showAdOnStart);
}

}  // namespace quellor
