/*
 * Builds tweens for common widget properties by handing the target, its current state and the goal
 * to `value`. Plain fields are passed directly, while `RectTransform` properties go through a
 * getter and a setter.
 */
#include "engine/ui/widget_tweens.h"

namespace engine::tween {

Tween fade(Ref<Graphic> target, float alpha, float seconds) {
    return value(target, target->color.a, alpha, seconds);
}

Tween fillAmount(Ref<Image> target, float to, float seconds) {
    return value(target, target->fillAmount, to, seconds);
}

Tween anchoredPosition(Ref<RectTransform> target, Vec2 to, float seconds) {
    // The lambdas capture the `Ref` by value, because they are used after this function has
    // returned.
    const auto get = [target] { return target->anchoredPosition(); };
    return value(
        target, get, [target](Vec2 position) { target->setAnchoredPosition(position); }, to, seconds);
}

Tween anchoredX(Ref<RectTransform> target, float to, float seconds) {
    const auto get = [target] { return target->anchoredPosition().x; };
    // Tweens a lone float, so the setter needs to be told nothing about y.
    return value(
        target, get, [target](float x) { target->setAnchoredX(x); }, to, seconds);
}

Tween anchoredY(Ref<RectTransform> target, float to, float seconds) {
    const auto get = [target] { return target->anchoredPosition().y; };
    return value(
        target, get, [target](float y) { target->setAnchoredY(y); }, to, seconds);
}

Tween sizeDelta(Ref<RectTransform> target, Vec2 to, float seconds) {
    const auto get = [target] { return target->sizeDelta(); };
    return value(
        target, get, [target](Vec2 size) { target->setSizeDelta(size); }, to, seconds);
}

}  // namespace engine::tween
