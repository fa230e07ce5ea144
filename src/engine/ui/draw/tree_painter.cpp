/*
 * Walks a canvas's objects depth first and hands their graphics to the painter. The look is passed
 * down by value, so a button changes its own graphic and those below it, but not its siblings. A
 * graphic goes in as shadow, outline and then itself, each over the last, and a mask wraps the
 * painting of its node's children.
 */
#include "engine/ui/draw/tree_painter.h"

#include "engine/ui/button.h"
#include "engine/ui/canvas_stack.h"

namespace engine {
namespace {

constexpr float PRESSED_SCALE = 0.94f;
constexpr Color PRESSED_TINT{0.88f, 0.88f, 0.9f};
constexpr Color GREYED_TINT{0.82f, 0.82f, 0.84f};

/// What the buttons above a widget do to it. Their transforms, which the game animates, stay untouched.
struct Look {
    Mat4 warp;
    Color tint = Color::WHITE;
};

template <class T>
T* enabledOn(const Transform& node) {
    T* component = node.get<T>().pointer();
    return component && component->enabled() ? component : nullptr;
}

Look lookWithin(const Button& button, Look look) {
    if (!button.showsState) return look;
    if (!button.interactable) return {look.warp, look.tint * GREYED_TINT};
    if (!button.isPressed()) return look;
    // Scaling by s about c is p * s + c * (1 - s), so the centre stays put: at 100 it becomes 94 +
    // 6.
    const Vec3 center = button.transform().transformPoint(Vec3(button.rectTransform().laidOutRect().center(), 0));
    return {look.warp * composeMatrix(center * (1 - PRESSED_SCALE), {}, Vec3(PRESSED_SCALE)), look.tint * PRESSED_TINT};
}

// A graphic at alpha 0.5 with an opaque silhouette colour gives 0.25.
Brush silhouette(Brush brush, Color color) {
    // It fades ahead of the graphic, through which it would otherwise show.
    brush.color = color.withAlpha(color.a * brush.color.a * brush.color.a);
    // With the edge at 0.5 the shape equals the texture's alpha, and its colours are dropped.
    brush.sharpness = 1;
    return brush;
}

void paintGraphic(WidgetPainter& painter, Graphic& graphic, Brush brush) {
    brush.color = brush.color * graphic.shownColor();
    brush.outsideMask = graphic.invertMask;
    if (brush.color.a <= 0) return;

    const Outline* outline = enabledOn<Outline>(graphic.transform());
    const float width = outline ? std::max(std::abs(outline->distance.x), std::abs(outline->distance.y)) : 0;
    if (const Shadow* shadow = enabledOn<Shadow>(graphic.transform())) {
        // Grown by the outline's width too, so that the shadow matches the rimmed graphic.
        graphic.paint(painter, silhouette(brush, shadow->color).movedBy(shadow->distance), width);
    }
    if (outline) graphic.paint(painter, silhouette(brush, outline->color), width);
    graphic.paint(painter, brush, 0);
}

void paintNode(WidgetPainter& painter, Transform& node, Look look) {
    if (const Button* button = enabledOn<Button>(node)) look = lookWithin(*button, look);
    const Brush plain{look.warp * node.matrix()};
    Graphic* graphic = enabledOn<Graphic>(node);
    const Mask* mask = enabledOn<Mask>(node);
    if (graphic && (!mask || mask->showGraphic)) {
        graphic->guard([&] { paintGraphic(painter, *graphic, {plain.toScreen, look.tint}); });
    }

    const auto paintChildren = [&] {
        for (int i = 0; i < node.childCount(); ++i) {
            // Skipping a child skips all that is below it as well.
            if (sharesCanvasWithParent(node.child(i))) paintNode(painter, node.child(i), look);
        }
    };
    if (!mask) return paintChildren();
    const auto paintShape = [&] {
        // The plain brush keeps the graphic's colour and a button's tint from weakening the mask.
        if (graphic) return graphic->guard([&] { graphic->paint(painter, plain, 0); });
        painter.add(mask->rectTransform().laidOutRect(), painter.white(), plain);
    };
    painter.masked(paintShape, paintChildren);
}

}  // namespace

void paintTree(WidgetPainter& painter, Transform& canvas) {
    paintNode(painter, canvas, {});
}

}  // namespace engine
