/*
 * Decides when the continue and skip buttons appear. The routine applies the switches first, since
 * they change the very delays it waits for, and checks for a video only after the first wait. A
 * video leads to the skip button, possibly with continue after it; otherwise continue comes after
 * a further delay.
 */
#include "posing/continue/show_continue_button.h"

#include "game/flow/game_manager.h"
#include "game/switches/feature_flags.h"
#include "game/util/transform_utils.h"
#include "screens/level/blend_shape_gameplay_ui.h"
#include "services/ads/stravon_ad_manager.h"

namespace quellor {
namespace {

constexpr float SHORT_DELAY = 10;
constexpr float LONG_TOTAL_DELAY = 30;
constexpr float SHORTENED_DELAY = 15;

bool isVideoAvailable() {
    // A failure of the ad service counts as no video, so the player still gets the continue
    // button.
    try {
        return StravonAdManager::Instance->isRewardedVideoAvailable();
    } catch (const std::exception& error) {
        logInfo("Unexpected exception!! {}", error.what());
        return false;
    }
}

/// 0 when the switch is not set.
float remoteDelay() {
    return FeatureFlags::Instance ? static_cast<float>(std::max(flags().vipContinueButtonSeconds, 0)) : 0;
}

}  // namespace

COMPONENT(ShowContinueButtonWithDelay, Component,
          FIELDS(skipDelay, additionalDelayIfSkipUnavailable, behavior, allowSkipButton),
          ACTIONS(showButton, hideButton));
COMPONENT(ABOverrideContinueButtonBehaviorDelay, Component);

Routine ShowContinueButtonWithDelay::OnStartRoutine() {
    if (FeatureFlags::Instance) applySwitches();
    co_await seconds(skipDelay);
    if (isVideoAvailable() && allowSkipButton) {
        showButton(ContinueButtonType::Skip);
        const bool continueFollows = FeatureFlags::Instance && flags().skipWithContinue;
        // A delay of 10 or less brings no continue button after skip, even with the switch on.
        if (!continueFollows || additionalDelayIfSkipUnavailable <= SHORT_DELAY) co_return;
        co_await seconds(additionalDelayIfSkipUnavailable);
    } else {
        co_await seconds(delayWithoutSkip());
    }
    showButton(ContinueButtonType::Continue);
}

void ShowContinueButtonWithDelay::applySwitches() {
    float& delay = additionalDelayIfSkipUnavailable;
    if (flags().noSkipButton && !flags().skipWithContinue) {
        allowSkipButton = false;
        // 10 + 20 seconds reach the limit of 30 and become 10 + 15, while 5 + 20 stay as they are.
        if (delay > SHORT_DELAY && skipDelay + delay >= LONG_TOTAL_DELAY) delay = SHORTENED_DELAY;
    }
    if (!GameManager::Instance || (!flags().noSkipButton && !flags().fasterSecondContinue)) return;
    // Runs after the block above, so its 10 seconds win over the 15 set there.
    if (const Ref<Level> level = GameManager::Instance->level; level && level->wasContinueButtonUsed) {
        allowSkipButton = false;
        skipDelay = 0;
        delay = SHORT_DELAY;
    }
}

float ShowContinueButtonWithDelay::delayWithoutSkip() const {
    const float remote = remoteDelay();
    // The remote value can only shorten the wait: 20 against 30 gives 20, while 40 against 30
    // stays 30.
    return remote > 0 ? std::min(remote, additionalDelayIfSkipUnavailable) : additionalDelayIfSkipUnavailable;
}

void ShowContinueButtonWithDelay::showButton(ContinueButtonType type) {
    if (const auto screen = TransformUtils::findInScene<BlendShapeGameplayUI>(3)) {
        screen->showContinueButton(behavior, type);
    }
}

void ShowContinueButtonWithDelay::hideButton() {
    if (const auto screen = TransformUtils::findInScene<BlendShapeGameplayUI>(3)) screen->hideContinueButton();
}

void ABOverrideContinueButtonBehaviorDelay::OnCreate() {
    const auto timer = get<ShowContinueButtonWithDelay>();
    // Replaces the delay outright, so 40 against 30 gives 40; the wait between skip and continue
    // changes with it.
    if (timer && remoteDelay() > 0) timer->additionalDelayIfSkipUnavailable = remoteDelay();
}

}  // namespace quellor
