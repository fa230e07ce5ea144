/*
 * Converts world points to canvas positions and dims buttons that have been used.
 */
#include "screens/framework/ui_utils.h"

#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/util/transform_utils.h"
#include "screens/widgets/wiggle_button.h"

namespace quellor {

COMPONENT(UIUtils, Component);

Vec2 UIUtils::WorldToCanvasPosition(const Ref<RectTransform>& canvas, const Ref<Camera>& camera, Vec3 worldPosition) {
    // With a centred pivot and a canvas of 1000 by 2000, the viewport point (0.75, 0.5) becomes
    // (250, 0).
    return (Vec2(camera->worldToViewportPoint(worldPosition)) - canvas->pivot()) * canvas->sizeDelta();
}

void UIUtils::disableButton(const Ref<Button>& button) {
    // A null button is ignored here, but the list version needs valid entries.
    if (button) disableButtons({button});
}

void UIUtils::disableButtons(const List<Ref<Button>>& buttons) {
    for (const Ref<Button>& button : buttons) {
        if (const auto wiggle = find<WiggleButton>(button)) wiggle->setEnabled(false);
        tween::scale(button->transform(), 0.95f, 0.5f).ease(Ease::OutBack);
        // Alpha is multiplied, so disabling a button twice dims its images to 0.49.
        for (const Ref<Image>& image : findAll<Image>(button)) image->color.a *= 0.7f;
        for (const Ref<Text>& text : findAll<Text>(button)) text->color.a *= 0.4f;
    }
}

}  // namespace quellor
