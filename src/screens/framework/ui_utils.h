#pragma once

#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "game/prelude.h"

namespace quellor {

class UIUtils : public Component {
public:
    /// Where the camera sees a point, as the anchored position of a widget that is anchored at the canvas's centre.
    static Vec2 WorldToCanvasPosition(const Ref<RectTransform>& canvas, const Ref<Camera>& camera, Vec3 worldPosition);
    /// These two give buttons a spent look; they still take clicks.
    static void disableButton(const Ref<Button>& button);
    static void disableButtons(const List<Ref<Button>>& buttons);
};

}  // namespace quellor
