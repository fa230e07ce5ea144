#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/image.h"

namespace engine::tween {

/// The alpha alone. `tween::fade(image, 0, 0.5f).from()` fades in to the alpha it has now.
Tween fade(Ref<Graphic> target, float alpha, float seconds);
Tween fillAmount(Ref<Image> target, float to, float seconds);
Tween anchoredPosition(Ref<RectTransform> target, Vec2 to, float seconds);
Tween anchoredX(Ref<RectTransform> target, float to, float seconds);
Tween anchoredY(Ref<RectTransform> target, float to, float seconds);
Tween sizeDelta(Ref<RectTransform> target, Vec2 to, float seconds);

}  // namespace engine::tween
