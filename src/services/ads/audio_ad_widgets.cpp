/*
 * Runs the in-level audio ad button and its sound wave. A click moves the button to the HUD's
 * anchor, shows the coin panel, asks the manager for the ad and starts two routines: one hides the
 * button's parts, the other sends off coins. Each coin is a copy of a template that flies to the
 * badge and adds to the balance at the end of its own tween.
 */
#include "services/ads/audio_ad_widgets.h"

#include "engine/ui/widget_tweens.h"
#include "game/util/random_utils.h"
#include "game/util/transform_utils.h"
#include "screens/level/ui_gameplay.h"
#include "screens/meta/currency/currency_manager.h"
#include "screens/meta/currency/currency_widgets.h"
#include "services/ads/ad_unit_anchor_provider.h"
#include "services/ads/stravon_ad_manager.h"

namespace quellor {

COMPONENT(StaticAudioAdButton, Component,
          FIELDS(button, progressImage, buttonContainer, soundWaveImage, duration, currencyPanel, currencyBadgeImage,
                 currencyEffectImage, delayBetweenCurrency, moveDuration));
COMPONENT(AudioAdsMusicWaveImage, Component, FIELDS(image, minHeightY, maxHeightY, scaleVarietyCount, scaleDuration));
COMPONENT(AudioAdsCurrencyRewardPanel, Component);

void StaticAudioAdButton::OnStart() {
    tween::fillAmount(progressImage, 0, duration).ease(Ease::Linear);
    button->onClick.add(this, &StaticAudioAdButton::handleClick);
}

void StaticAudioAdButton::OnDisable() {
    // OnDisable can also run when just the component is switched off; the panel is hidden only if
    // the object itself went inactive during a payout.
    if (paying && !object().activeInHierarchy() && currencyPanel) currencyPanel->object().setActive(false);
}

void StaticAudioAdButton::handleClick() {
    // Switched off first so that a second click can't start a second payout.
    button->interactable = false;
    const auto hud = findParent<UIGameplay>(this);
    if (!hud) return;
    tween::move(transform(), hud->audioAdUnitAnchor->transform().position(), moveDuration);
    start(doHideButton());
    currencyPanel->updatePeriod = 0.1f;
    currencyPanel->object().setActive(true);
    StravonAdManager::Instance->showAudioAd();
    start(doReward());
}

Routine StaticAudioAdButton::doHideButton() {
    co_await seconds(moveDuration);
    button->object().setActive(false);
    soundWaveImage->object().setActive(false);
}

Routine StaticAudioAdButton::doReward() {
    paying = true;
    co_await seconds(moveDuration);
    // The loop has no exit of its own: coins keep coming, two a second at a delay of 0.5, until
    // the routine is stopped.
    while (true) {
        flyCoin();
        co_await seconds(delayBetweenCurrency);
    }
}

void StaticAudioAdButton::flyCoin() {
    const Vec3 scatter{RandomUtils::getRange(-10.f, 10.f), RandomUtils::getRange(-10.f, 10.f), 0};
    const auto coin = instantiate(currencyEffectImage, transform().position(), euler(Vec3(0)), transform().parent());
    Transform& flying = coin->transform();
    coin->object().setActive(true);
    flying.setLocalScale(flying.localScale() * RandomUtils::getRange(0.75f, 1.25f));
    tween::fade(coin->get<Image>(), 1, 0.25f);

    const Vec3 goal = currencyBadgeImage->transform().localPosition() + scatter;
    tween::sequence()
        .append(tween::moveLocal(flying, goal, RandomUtils::getRange(0.75f, 1.25f)).ease(Ease::OutBack))
        .append(tween::scale(flying, 0, 0.25f))
        .call(coin, [coin] {
            // The balance grows after a flight of 0.75 to 1.25 seconds and a shrink of 0.25, so it
            // lags the take-off by 1 to 1.5 seconds.
            CurrencyManager::Instance->addCurrency(1);
            destroy(coin->object());
        });
}

void AudioAdsMusicWaveImage::OnStart() {
    const float width = image->sizeDelta().x;
    const Sequence wave = tween::sequence().loops(Tween::FOREVER);
    // Heights are drawn once, so the loop repeats one pattern: 10 steps of 0.1 seconds make a
    // cycle of 1 second.
    for (int i = 0; i < scaleVarietyCount; ++i)
        wave.append(tween::sizeDelta(image, {width, RandomUtils::getRange(minHeightY, maxHeightY)}, scaleDuration));
}

}  // namespace quellor
