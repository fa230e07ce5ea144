/*
 * Builds endless scale and position tweens that draw the eye to UI elements. `pulse` makes the
 * swell-and-settle loop that both wiggle components share, while the arrow moves out by
 * `pointingDirection` and back. WiggleButton measures its resting scale in OnCreate and draws new
 * random timings at each enable.
 */
#include "screens/widgets/wiggle_button.h"

#include "engine/ui/widget_tweens.h"
#include "game/util/random_utils.h"

namespace quellor {
namespace {

Tween pulse(Transform& target, float resting, float swollen, float swellSeconds, float settleSeconds) {
    return tween::sequence()
        .append(tween::scale(target, swollen, swellSeconds))
        .append(tween::scale(target, resting, settleSeconds))
        .ease(Ease::InSine)
        .loops(Tween::FOREVER);
}

}  // namespace

COMPONENT(WiggleButton, Component, FIELDS(wiggleScale, speedScale), ACTIONS(wiggleButton, killExistingTween));
COMPONENT(AlertWiggleButton, Component, FIELDS(upperScale));
COMPONENT(PointArrowUIAnimatonEffect, Component, FIELDS(pointingDirection));

void WiggleButton::wiggleButton() {
    killExistingTween();
    // A pulse killed halfway leaves the object swollen, so the resting scale is put back before
    // the next one starts.
    transform().setLocalScale(Vec3(originalScale));
    // With a `speedScale` of 2 the swell takes 1.2 to 1.6 seconds.
    const float swell = RandomUtils::getRange(0.6f, 0.8f) * speedScale;
    const float settle = RandomUtils::getRange(0.85f, 1.f) * speedScale;
    tween = pulse(transform(), originalScale, originalScale * wiggleScale, swell, settle);
}

void AlertWiggleButton::OnEnable() {
    // Disabling doesn't kill this pulse, so enabling again must end the old one before two compete
    // for the scale.
    pulsing.kill();
    pulsing = pulse(transform(), 1, upperScale, 0.6f, 0.85f);
}

void PointArrowUIAnimatonEffect::OnStart() {
    const Ref<RectTransform> rect = get<RectTransform>();
    const Vec2 rest = rect->anchoredPosition();
    tween::sequence()
        .append(tween::anchoredPosition(rect, rest + pointingDirection, 0.5f).ease(Ease::InSine))
        .append(tween::anchoredPosition(rect, rest, 1).ease(Ease::OutSine))
        .loops(Tween::FOREVER);
}

}  // namespace quellor
