#pragma once

#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/tween/tween.h"

namespace engine::tween {

Tween color(Ref<Material> target, Color to, float seconds);
/// One of its named colours, such as "_EmissionColor".
Tween color(Ref<Material> target, std::string_view colorName, Color to, float seconds);
/// The alpha of its main colour.
Tween fade(Ref<Material> target, float to, float seconds);

Tween color(Ref<Light> target, Color to, float seconds);
Tween intensity(Ref<Light> target, float to, float seconds);

Tween fieldOfView(Ref<Camera> target, float to, float seconds);
Tween backgroundColor(Ref<Camera> target, Color to, float seconds);

}  // namespace engine::tween
