/*
 * Draws the coin balance as text, and the flight of coins from one place to another. The panel
 * rereads the balance once per period until told to stop, after which a count can be animated
 * without being overwritten. The flight makes one copy of the coin image for each unit, gives it
 * its own random size, height curve and time, and destroys it on arrival.
 */
#include "screens/meta/currency/currency_widgets.h"

#include "engine/ui/image.h"
#include "engine/ui/widget_tweens.h"
#include "screens/meta/currency/currency_manager.h"

namespace quellor {

COMPONENT(CurrencyPanel, Component, FIELDS(text, updatePeriodically, updatePeriod), OVERLOAD(updateText),
          OVERLOAD(updateText, int));
COMPONENT(CurrencyAnimation, Component,
          FIELDS(currencyEffectImage, ease, easeScaleMin, easeScaleMax, duration, fadeout, scaleout));

// The first update stands outside the loop so that a panel with `updatePeriodically` off still
// shows the balance once.
Routine CurrencyPanel::OnStartRoutine() {
    updateText();
    while (updatePeriodically) {
        updateText();
        co_await seconds(updatePeriod);
    }
}

void CurrencyPanel::updateText() {
    updateText(CurrencyManager::Instance->count);
}

void CurrencyPanel::animateCount(float duration, int from, int to) {
    tween::between(this, 0, 1, duration,
                   [=, this](float t) { updateText(from + roundToInt(static_cast<float>(to - from) * t)); });
}

void CurrencyAnimation::animateCurrency(const Ref<Transform>& from, const Ref<Transform>& to, int count) {
    for (int i = 0; i < count; ++i) animateCurrencyInstance(from, to);
}

void CurrencyAnimation::animateCurrencyInstance(const Ref<Transform>& from, const Ref<Transform>& to) {
    const auto coin =
        instantiate(currencyEffectImage, from->position(), Quat(), currencyEffectImage->transform().parent());
    coin->object().setActive(true);
    Transform& place = coin->transform();
    place.setLocalScale(place.localScale() * rng().range(0.75f, 1.25f));

    const Ref<Image> image = coin->get<Image>();
    const float half = duration / 2;
    tween::fade(image, 1, 0.25f);
    // Waits for half of `duration` and fades over the other half; with 1.5 s that is from 0.75 s
    // to 1.5 s.
    if (fadeout) tween::sequence().interval(half).append(tween::fade(image, 0, half));
    if (scaleout) tween::sequence().interval(half).append(tween::scale(place, 0.f, half));
    fly(place, to->position());
}

void CurrencyAnimation::fly(const Ref<Transform>& coin, Vec3 to) const {
    const float arc = rng().range(easeScaleMin, easeScaleMax);
    const auto move = [coin, from = coin->position(), to, arc, curve = ease](float t) {
        // x moves evenly, while y goes from a straight line at `arc` 0 to the full ease at 1,
        // which is what bends the path.
        const float rise = std::lerp(t, eased(curve, t), arc);
        coin->setPosition({std::lerp(from.x, to.x, t), std::lerp(from.y, to.y, rise), coin->position().z});
    };
    tween::between(coin, 0, 1, duration * rng().range(0.75f, 1.5f), move).onComplete(coin, [coin] {
        destroy(coin->object());
    });
}

}  // namespace quellor
