/*
 * Shows a reward picture filling up from one fraction to another while a percentage counts along,
 * then lets the player boost the progress with a video or decline. A full picture pulses and goes
 * on to its own ending without buttons. Video callbacks, timers and clicks can all try to leave
 * the screen, so they share the advanced flag: whichever sets it first acts, and later ones do
 * nothing.
 */
#include "screens/meta/reward_progress_ui.h"

#include "engine/ui/widget_tweens.h"
#include "game/flow/game_manager.h"
#include "game/switches/feature_flags.h"
#include "services/ads/stravon_ad_manager.h"
#include "services/audio/audio_manager.h"

namespace quellor {
namespace {

constexpr std::string_view PERCENT_PLACEHOLDER = "{Percent}";
constexpr float FILL_SECONDS = 1.5f;
constexpr float HALF_PULSE_SECONDS = 0.25f;
constexpr float NO_THANKS_SECONDS = 2;
constexpr float CLICK_GUARD_SECONDS = 0.75f;
constexpr float DECLINE_AFTER_VIDEO_SECONDS = 3;
/// How far float arithmetic may leave a fraction times 100 from the whole percentage that it stands for.
constexpr float ROUNDING_ERROR = 1e-3f;

}  // namespace

COMPONENT(RewardProgressUI, UIManager,
          FIELDS(rewardImage, rewardImageOutline, unlockedLocalizedString, unlockedText, boostPercentageButton,
                 noThanksButton, audioAdUnitAnchor, showAdOnStart),
          ACTIONS(handleBoostPercentageButtonClick, handleNoThanksButtonClick));

int RewardProgressUI::toPercent(float fraction) {
    // Rounds up, after taking off the float error: a product of 7.0000005 gives 7 instead of 8,
    // while 20.5 gives 21.
    return static_cast<int>(std::ceil(fraction * 100 - ROUNDING_ERROR));
}

int RewardProgressUI::toWholePercent(float fraction) {
    // Rounds down, after adding the float error: 28.999998 gives 29 instead of 28, while 20.5
    // gives 20.
    return static_cast<int>(std::floor(fraction * 100 + ROUNDING_ERROR));
}

void RewardProgressUI::showProgress(const Ref<Sprite>& picture, float from, float to) {
    // Starts the click guard, so a tap meant for the previous screen does not hit the boost button
    // as it appears.
    startTimestamp = Time::now();
    rewardImage->sprite = rewardImageOutline->sprite = picture;
    AudioManager::Instance->play(AudioManager::POPS);
    countUp(from, to);
    updateButtons(to);
    fill(from, to);
}

bool RewardProgressUI::hasJustAppeared() const {
    return Time::now() - startTimestamp < CLICK_GUARD_SECONDS;
}

void RewardProgressUI::countUp(float from, float to) {
    unlockedText->text.clear();
    // The listener has to be in place before the first refresh, because it is what writes the
    // text.
    unlockedLocalizedString->updated.add(this, &RewardProgressUI::onUpdateUnlockedText);
    updateUnlockedText(0);
    const auto show = [this, limit = countUpLimit(to)](float value) {
        // toPercent rounds up, so the limit keeps the count from running past the figure meant for
        // the end value.
        updateUnlockedText(std::min(toPercent(value), limit));
    };
    tween::between(this, from, to, COUNT_UP_SECONDS, show).ease(Ease::Linear);
}

void RewardProgressUI::updateUnlockedText(int percent) {
    percentage = percent;
    unlockedLocalizedString->refresh();
}

void RewardProgressUI::onUpdateUnlockedText(std::string text) {
    // Only the first placeholder is replaced, and a text without one is shown unchanged.
    if (const size_t at = text.find(PERCENT_PLACEHOLDER); at != std::string::npos) {
        text.replace(at, PERCENT_PLACEHOLDER.size(), std::to_string(percentage));
    }
    unlockedText->text = std::move(text);
}

void RewardProgressUI::fill(float from, float to) {
    rewardImage->fillAmount = from;
    const Sequence filling = tween::sequence().append(tween::fillAmount(rewardImage, to, FILL_SECONDS));
    // An incomplete picture only fills. A complete one then swells to 1.2 while fading out and
    // shrinks back while fading in, so handleFilled runs after 1.5 + 0.25 + 0.25 = 2 seconds.
    if (to < 1) return;
    for (const auto& [scale, alpha] : {std::pair(1.2f, 0.f), std::pair(1.f, 1.f)}) {
        filling.append(tween::scale(rewardImage->transform(), scale, HALF_PULSE_SECONDS))
            .join(tween::scale(rewardImageOutline->transform(), scale, HALF_PULSE_SECONDS))
            .join(tween::fade(rewardImage, alpha, HALF_PULSE_SECONDS));
    }
    filling.call(this, [this] { handleFilled(); });
}

void RewardProgressUI::updateButtons(float fraction) {
    noThanksButton->object().setActive(false);
    boostPercentageButton->object().setActive(fraction < 1 && !avoidShowingPercentageBoost);
    // At 1 or more neither button is shown, since handleFilled takes over. Below that, a first
    // showing offers the boost at once and the refusal 2 seconds later, while a boosted one
    // declines by itself after 2 seconds.
    if (fraction >= 1) return;
    if (!avoidShowingPercentageBoost) return offerNoThanksAfter(NO_THANKS_SECONDS);
    callAfter(NO_THANKS_SECONDS, [this] { handleNoThanksButtonClick(); });
}

void RewardProgressUI::offerNoThanksAfter(float delay) {
    // Checked when the delay ends, so the button does not appear once the screen has been left.
    callAfter(delay, [this] { noThanksButton->object().setActive(!advanced); });
}

void RewardProgressUI::handleBoostPercentageButtonClick() {
    // Returns before the button is disabled, so a tap that came too early can be repeated.
    if (hasJustAppeared()) return;
    boostPercentageButton->interactable = false;
    if (advanced) return;
    StravonAdManager::Instance->showRewardAd(
        StravonAdManager::RewardAdPlacement::VIPProgression, {this, &RewardProgressUI::handlePercentageBoostGranted},
        {this, &RewardProgressUI::handleBoostPercentageClosed}, boostPercentageButton->transform());
}

void RewardProgressUI::handlePercentageBoostGranted() {
    // Taking the flag here also disarms the delayed decline that follows the closing of the video.
    if (std::exchange(advanced, true)) return;
    const Ref<RewardProgressUI> boosted = boost();
    // The boosted screen offers no second boost, so one reward gets at most one.
    boosted->avoidShowingPercentageBoost = true;
    if (flags().audioAds) showAdOnStart = boosted->showAdOnStart = false;
}

void RewardProgressUI::handleBoostPercentageClosed() {
    // The delay leaves time for the grant to arrive after the video closes. If it came, advanced
    // is already set and the decline does nothing.
    callAfter(DECLINE_AFTER_VIDEO_SECONDS, [this] { handleNoThanksButtonClick(); });
}

void RewardProgressUI::handleNoThanksButtonClick() {
    noThanksButton->interactable = false;
    // A tap and a timer may both end here; only the first declines and starts the transition.
    if (std::exchange(advanced, true)) return;
    handleDeclined();
    GameManager::Instance->transitionToNextLevel(true, showAdOnStart);
}

}  // namespace quellor
