#pragma once

#include "engine/ui/rect_transform.h"

namespace engine {

class WidgetPainter;
struct Brush;

/// A widget that is seen: an image or a text. `setEnabled(false)` hides it, but not its children.
class Graphic : public Widget {
public:
    Color color = Color::WHITE;  ///< Children do not inherit its alpha.
    /// Catches the presses within its rectangle, even while transparent. Off for a text.
    bool takesPointer = true;
    bool invertMask = false;  ///< Under a `Mask`, shows only where the mask is not.

    void setAlpha(float alpha) { color.a = alpha; }
    void setColor(Color value) { color = value; }

    /// Adds its polygons with the brush, grown by `outline` units all round.
    virtual void paint(WidgetPainter& painter, const Brush& brush, float outline) = 0;
    /// The colour that it is painted with.
    virtual Color shownColor() const { return color; }
};

/// A rim around the graphic on its object: `- Outline: {color: "#35275e", distance: 6}`.
class Outline : public Component {
public:
    Color color = Color::BLACK;
    Vec2 distance{2};  ///< The larger of the two, whatever its sign, is the width.
};

/// A silhouette behind the graphic on its object and its outline.
class Shadow : public Component {
public:
    Color color = Color::BLACK.withAlpha(0.3f);
    Vec2 distance{0, -6};
};

/// Shows the widgets below it only within the opaque part of its object's graphic, or else within its rectangle.
/// Presses are clipped to the rectangle.
class Mask : public Widget {
public:
    bool showGraphic = true;
};

}  // namespace engine
