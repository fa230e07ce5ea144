/*
 * Keeps a canvas in the stack while it is enabled and fits its units to the window.
 */
#include "engine/ui/canvas.h"

#include "engine/ui/canvas_stack.h"

namespace engine {

COMPONENT(Canvas, Widget, FIELDS(sortingOrder, referenceSize));

float Canvas::scaleFactor() const {
    const Vec2 ratio = glm::max(screenSize(), 1.f) / glm::max(referenceSize, 1.f);
    return std::min(ratio.x, ratio.y);
}

void Canvas::OnEnable() {
    rectTransform().layOut();
    service<CanvasStack>().add(*this);
}

void Canvas::OnDisable() {
    service<CanvasStack>().remove(*this);
}

void Canvas::coverScreen() {
    const Ref<Transform> parent = transform().parent();
    const Vec3 scale = scaleFactor() / (parent ? parent->worldScale() : Vec3(1));
    // A parent scaled to zero gives an infinite quotient; the previous scale then stays.
    if (isFinite(scale)) transform().setLocalScale(scale);
    transform().setPositionAndRotation(Vec3(screenSize() / 2.f, 0), Quat());
}

Rect Canvas::contentArea() const {
    // A 1920x1080 window with the default reference has a factor of 0.5625, so 3413x1920 units,
    // cut to 1440x1920.
    Vec2 size = screenSize() / scaleFactor();
    size.x = std::min(size.x, size.y * WIDEST_CONTENT);
    return {-size / 2.f, size};
}

}  // namespace engine
