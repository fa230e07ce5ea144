/*
 * These functions pass a target and one of its values to `value`, which builds the tween. The
 * target is dereferenced at the call, so it must be set, and a named colour is looked up then.
 * Tweening a shared material changes every renderer that uses it; pass the result of
 * `Renderer::material` to change one alone.
 */
#include "engine/render/render_tweens.h"

namespace engine::tween {

Tween color(Ref<Material> target, Color to, float seconds) {
    return value(target, target->color, to, seconds);
}

Tween color(Ref<Material> target, std::string_view colorName, Color to, float seconds) {
    return value(target, target->namedColor(colorName), to, seconds);
}

Tween fade(Ref<Material> target, float to, float seconds) {
    return value(target, target->color.a, to, seconds);
}

Tween color(Ref<Light> target, Color to, float seconds) {
    return value(target, target->color, to, seconds);
}

Tween intensity(Ref<Light> target, float to, float seconds) {
    return value(target, target->intensity, to, seconds);
}

Tween fieldOfView(Ref<Camera> target, float to, float seconds) {
    return value(target, target->fieldOfView, to, seconds);
}

Tween backgroundColor(Ref<Camera> target, Color to, float seconds) {
    return value(target, target->backgroundColor, to, seconds);
}

}  // namespace engine::tween
