#pragma once

#include "engine/ui/graphic.h"
#include "engine/ui/sprite.h"

namespace engine {

class Material;

/// Shows a sprite, tinted, over its rectangle; without a sprite, the plain colour.
///
///     - Image: ui/icons/coin
///     - Image: {sprite: ui/art/ring, color: "#5bd345", fill: Radial, fillAmount: 0.25}
class Image : public Graphic {
public:
    /// From the left, from the bottom, or clockwise from the top.
    enum class Fill { Horizontal, Vertical, Radial };

    Ref<Sprite> sprite;
    bool preserveAspect = false;  ///< A nine-slice has no aspect to preserve.
    Fill fill = Fill::Horizontal;
    float fillAmount = 1;    ///< The share that is shown, 0..1.
    Ref<Material> material;  ///< Its "_Color" tints the image too.

    void setSprite(Ref<Sprite> value) { sprite = std::move(value); }

    void paint(WidgetPainter& painter, const Brush& brush, float outline) override;
    Color shownColor() const override;
};

/// Shows a texture, such as the one a camera draws into, over its rectangle. Without one it shows nothing.
class TextureImage : public Graphic {
public:
    Ref<Texture> texture;

    void paint(WidgetPainter& painter, const Brush& brush, float outline) override;
};

}  // namespace engine
