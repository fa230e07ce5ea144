/*
 * Reacts to ads, and stands in for them, with small components. One asks `StravonAdManager` for an
 * interstitial on enabling, and another polls its displayed flag. The feedback popup plays one
 * tween sequence and destroys itself, and the mock panel leaves an AdLock on the manager's object
 * as a real ad would.
 */
#include "services/ads/ad_widgets.h"

#include "engine/ui/widget_tweens.h"
#include "services/ads/ad_locks.h"
#include "services/ads/stravon_ad_manager.h"

namespace quellor {

COMPONENT(ShowInterstitialAd, Component);
COMPONENT(DisableWhenAdDisplayed, Component, FIELDS(component));
COMPONENT(DoNotShowAdAtCompletion, Component);
COMPONENT(AdNotReadyFeedback, Component, FIELDS(shadow));
COMPONENT(MockAdUI, UIManager, FIELDS(delayBetweenAds, text, title), ACTIONS(handleClose));
RESET_EACH_RUN(MockAdUI::counter);

void ShowInterstitialAd::OnEnable() {
    StravonAdManager::Instance->showInterstitialAd(false);
}

void DisableWhenAdDisplayed::OnUpdate() {
    if (wasDisabled || !StravonAdManager::Instance->isAdCurrentlyDisplayed) return;
    wasDisabled = true;
    component->setEnabled(false);
}

void AdNotReadyFeedback::OnStart() {
    const auto rect = get<RectTransform>();
    const auto graphic = get<Graphic>();
    transform().setLocalPosition(Vec3(0));
    rect->setAnchoredPosition(Vec2(0));
    // `from()` runs a fade backwards, from 0 up to the present alpha, so the popup appears while
    // it rises to 140.
    tween::sequence()
        .append(tween::anchoredY(rect, 140, 0.2f))
        .join(tween::fade(graphic, 0, 0.2f).from())
        .join(tween::fade(shadow, 0, 0.2f).from())
        .interval(1)
        .append(tween::anchoredY(rect, 80, 0.2f))
        .join(tween::fade(graphic, 0, 0.25f))
        .join(tween::fade(shadow, 0, 0.25f))
        .call(this, [this] { destroy(object()); })
        .ease(Ease::InSine);
}

void MockAdUI::OnStart() {
    text->text = formatText("{} {}", title, counter++);
    UIManager::OnStart();
}

void MockAdUI::handleClose() {
    // OnCreate already added a lock; this second one starts its own `delayBetweenAds`, so the
    // cool-down reaches that long past the close.
    addLock();
    hideAndDestroy();
}

void MockAdUI::addLock() const {
    AdLock::addTo(StravonAdManager::Instance->object(), delayBetweenAds, false);
    logInfo("Adding Ad lock for delay: {}", delayBetweenAds);
}

}  // namespace quellor
