/*
 * Brings the fill and the handle in line with `value` in every late update, so code may assign
 * `value` directly; presses and drags only change the number.
 */
#include "engine/ui/slider.h"

namespace engine {

COMPONENT(Slider, Widget, FIELDS(value, minValue, maxValue, fill, handle), ACTIONS(setValue));

void Slider::showValue() {
    const float share = inverseLerp(minValue, maxValue, value);
    if (fill) fill->fillAmount = share;
    // At a share of 0.25 on a width of 300 the handle stands at 75.
    if (handle) handle->setAnchoredX(share * rectTransform().size().x);
}

void Slider::OnPointerDown(Vec2 point) {
    const Rect track = rectTransform().rect();
    value = lerp(minValue, maxValue, inverseLerp(track.min.x, track.max().x, rectTransform().fromScreen(point).x));
}

}  // namespace engine
