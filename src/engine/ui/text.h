#pragma once

#include "engine/ui/graphic.h"
#include "engine/ui/text/utf8.h"

namespace engine {

class Font;
class Typeface;
struct TextLayout;

/// Shows UTF-8 text, emoji included. Nothing is cut off: what does not fit reaches past the rectangle.
///
///     - Text: {text: Well done!, fontSize: 80, color: "#35275e", align: Left, bestFit: true}
class Text : public Graphic {
public:
    std::string text;
    int fontSize = 56;
    Anchor align = Anchor::Center;
    bool wrap = true;
    bool bestFit = false;  ///< Shrinks from `fontSize` to as little as `minFontSize`, until it fits.
    int minFontSize = 16;
    bool upperCase = false;
    Ref<Font> font;  ///< Unset is Quicksand Bold.

    Text() { takesPointer = false; }

    void setText(std::string value) { text = std::move(value); }
    /// Of its longest line at `fontSize`, without wrapping.
    float preferredWidth() const;
    /// The size that it is drawn at.
    int fittedFontSize();

    void paint(WidgetPainter& painter, const Brush& brush, float outline) override;

private:
    struct Fitting;

    std::string shownText() const { return upperCase ? toUpper(text) : text; }
    const Fitting& fitInto(Typeface& typeface, Vec2 area);

    std::shared_ptr<Fitting> fitting;
};

}  // namespace engine
