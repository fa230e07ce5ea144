/*
 * Turns images and textures into polygons for the painter. An image slices its rectangle, cuts the
 * cells to its fill and adds each piece once, or in a ring of copies for an outline. A texture
 * image adds a single quad and grows that instead. Both read the laid-out rectangle, so layout has
 * to come first.
 */
#include "engine/ui/image.h"

#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/ui/draw/widget_painter.h"

namespace engine {
namespace {

constexpr int OUTLINE_COPIES = 8;

std::vector<ImagePolygon> filled(const std::vector<ImagePolygon>& whole, Rect rect, Image::Fill fill, float amount) {
    if (amount >= 1) return whole;
    if (fill == Image::Fill::Radial) return cutSector(whole, rect.center(), amount);
    // The point lies at the share on both axes and the normal picks one: 0.25 of a width of 200
    // keeps the left 50.
    return cutAlong(whole, rect.min + rect.size * amount, fill == Image::Fill::Horizontal ? Vec2(-1, 0) : Vec2(0, -1));
}

/// Canvas units to a unit of the sprite.
float stretchOf(Sprite& sprite, Vec2 size) {
    // Borders keep their own size unless they must shrink, so the stretched middle does not count.
    if (sprite.isSliced()) return borderScale(sprite.border(), size);
    return std::max(size.x / sprite.size().x, size.y / sprite.size().y);
}

}  // namespace

ENUM(Image::Fill, Horizontal, Vertical, Radial);
COMPONENT(Image, Graphic, FIELDS(sprite, preserveAspect, fill, fillAmount, material), ACTIONS(setSprite));
COMPONENT(TextureImage, Graphic, FIELDS(texture));

void Image::paint(WidgetPainter& painter, const Brush& brush, float outline) {
    Rect rect = rectTransform().laidOutRect();
    // Negated as a whole, so that a NaN returns too.
    if (!(rect.size.x > 0 && rect.size.y > 0 && fillAmount > 0)) return;
    if (sprite && preserveAspect && !sprite->isSliced())
        rect = fitInside(rect, sprite->size(), rectTransform().pivot());

    const TextureRegion region =
        sprite ? sprite->region(painter.atlas, brush.scale() * stretchOf(*sprite, rect.size)) : painter.white();
    const auto whole = sprite ? sliceImage(rect, sprite->size(), sprite->border()) : sliceImage(rect, Vec2(1), {});
    const int copies = outline > 0 ? OUTLINE_COPIES : 1;
    for (const ImagePolygon& polygon : filled(whole, rect, fill, fillAmount)) {
        for (int i = 0; i < copies; ++i) {
            // Eight copies lie 45 degrees apart; at an outline of 0 the single copy does not move.
            const float angle = 2 * PI * i / copies;
            painter.add(polygon, region, brush.movedBy(Vec2(std::cos(angle), std::sin(angle)) * outline));
        }
    }
}

Color Image::shownColor() const {
    return material ? color * material->color : color;
}

void TextureImage::paint(WidgetPainter& painter, const Brush& brush, float outline) {
    if (!texture) return;
    const Rect rect = rectTransform().laidOutRect();
    const TextureRegion whole{.texture = &texture->onDevice(), .isPremultiplied = bool(texture.as<RenderTexture>())};
    painter.add({rect.min - outline, rect.size + 2 * outline}, whole, brush);
}

}  // namespace engine
