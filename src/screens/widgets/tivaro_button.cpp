/*
 * Runs a countdown that fills a copy of the button's image and ends in a press. OnCreate picks the
 * length and starts a routine, which calls startTimer after an optional wait; that picks the
 * target, builds the fill and starts the tween. From then on OnUpdate polls the ad manager, and
 * the tween is killed when an ad shows and started anew afterwards.
 */
#include "screens/widgets/tivaro_button.h"

#include "device/phone.h"
#include "engine/ui/widget_tweens.h"
#include "game/switches/feature_flags.h"
#include "game/util/color_utils.h"
#include "game/util/transform_utils.h"
#include "services/ads/stravon_ad_manager.h"

namespace quellor {

COMPONENT(TivaroButton, Component,
          FIELDS(noThanksButton, minimumDelay, delayBeforeTimer, doNotShowNoThanksButtonForRv, allowClickNoThanks,
                 isReward),
          ACTIONS(startTimer, setNoThanksButtonVisible, startTween, killTween));

void TivaroButton::OnCreate() {
    if (!FeatureFlags::Instance) return;
    const int countdown = noThanksButton ? flags().tivaroOnRvSeconds : flags().tivaroSeconds;
    if (countdown < 1) return;
    if (const auto image = get<Image>()) image->color = ColorUtils::Hex("0xDBDBDB");
    // With a countdown of 5 and a `minimumDelay` of 8, `duration` is 8.
    duration = std::max(static_cast<float>(countdown), minimumDelay);
    start(doStartTimer());
}

void TivaroButton::OnUpdate() {
    if (timerEnabled) setAdCurrentlyShown(StravonAdManager::Instance->isAdCurrentlyDisplayed);
}

Routine TivaroButton::doStartTimer() {
    if (delayBeforeTimer > 0) co_await seconds(delayBeforeTimer);
    startTimer();
}

void TivaroButton::startTimer() {
    button = get<Button>();
    targetButton = noThanksButton && allowClickNoThanks ? noThanksButton : button;
    const auto image = get<Image>();
    if (!image) return;
    timerEnabled = true;
    createFill(*image);
    if (doNotShowNoThanksButtonForRv) {
        setNoThanksButtonVisible(false);
        if (allowClickNoThanks && !isReward) start(doShowNoThanksButton());
    }
    startTween();
}

void TivaroButton::createFill(const Image& image) {
    const Ref<Object> fill = createObject("Tivaro", transform());
    // In sibling draw order the first child lies beneath the others, so the fill doesn't cover the
    // label.
    fill->transform().setSiblingIndex(0);
    cloneImage = fill->add<Image>();
    cloneImage->sprite = image.sprite;
    cloneImage->preserveAspect = true;
    cloneImage->fillAmount = 0;
    cloneImage->rectTransform().setSize(image.rectTransform().size());
}

Routine TivaroButton::doShowNoThanksButton() {
    // Two seconds before the end, but held between 3 and 4: a `duration` of 5.5 gives 3.5, while
    // 10 gives 4 and 4 gives 3.
    co_await seconds(clamp(duration - 2, 3.f, 4.f));
    setNoThanksButtonVisible(true);
}

void TivaroButton::setNoThanksButtonVisible(bool visible) {
    if (!noThanksButton) return;
    noThanksButton->object().setActive(visible);
    for (const Ref<Graphic>& graphic : findAll<Graphic>(noThanksButton, DEFAULT_SEARCH_DEPTH, true))
        graphic->setEnabled(visible);
}

void TivaroButton::startTween() {
    if (!cloneImage || !targetButton || duration <= 0) return;
    tween = engine::tween::sequence()
                .append(engine::tween::fillAmount(cloneImage, 1, duration).ease(Ease::Linear))
                .call(this, [this] { click(targetButton); });
}

void TivaroButton::setAdCurrentlyShown(bool shown) {
    // OnUpdate calls this every frame, so just a change may pass; otherwise the tween would
    // restart each frame and not reach its end.
    if (std::exchange(adCurrentlyShown, shown) == shown) return;
    killTween();
    if (!shown) startTween();
}

void TivaroButton::click(const Ref<Button>& target) {
    // Checked at the moment the fill ends. If a condition fails, the press is dropped and not
    // tried again here.
    if (target && target->interactable && button && button->interactable && device::phone().isOnline())
        target->onClick();
}

}  // namespace quellor
