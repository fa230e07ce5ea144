/*
 * Lays a string out at a font size, shrinking it on request until it fits the widget's rectangle,
 * and hands its symbols to the painter as textured quads. The outcome of that search is kept in
 * `fitting` beside the settings that led to it, and a new one is made when a setting differs.
 * Layouts are in ems and are multiplied by the font size on the way to the painter. Letters are
 * drawn from distance fields, emoji from sprites.
 */
#include "engine/ui/text.h"

#include "engine/ui/draw/widget_painter.h"
#include "engine/ui/text/font.h"
#include "engine/ui/text/text_layout.h"

namespace engine {
namespace {

/// Where an emoji stands, in ems from the pen.
constexpr Rect EMOJI_BOX{{0.02f, -0.2f}, {1.16f, 1.1f}};
/// The ems between the two ends of a distance field's range.
constexpr float FIELD_RANGE = 2.f * Typeface::FIELD_REACH / Typeface::FIELD_EM;
// Stops an outline from growing past what the field can show: (0.5 - 0.08) of the range is about
// 0.19 em.
constexpr float WIDEST_OUTLINE_EDGE = 0.08f;

Rect placed(Rect box, Vec2 pen, float size) {
    return {pen + box.min * size, box.size * size};
}

void paintEmoji(WidgetPainter& painter, Brush brush, const TextLayout::Symbol& symbol, Rect box) {
    Sprite& sprite = service<Fonts>().emojiSprite(encodeUtf8(symbol.characters));
    // A brush without sharpness gives the picture its alpha alone, so the text colour does not
    // tint it.
    if (brush.sharpness == 0) brush.color = Color::WHITE.withAlpha(brush.color.a);
    painter.add(box, sprite.region(painter.atlas, brush.scale() * box.size.x / sprite.size().x), brush);
}

void paintLetter(WidgetPainter& painter, const Brush& brush, const Typeface::Glyph& glyph, Rect box) {
    // Most of the field's margin lies beyond the edge, and filling it would cost more than the letter.
    const float unusedPixels = std::max((brush.edge - 1 / brush.sharpness) * 2 * Typeface::FIELD_REACH - 1, 0.f);
    // At size 44 and scale 1 a plain letter has sharpness 20, so (0.5 - 0.05) * 40 - 1 = 17 pixels
    // go from each side. The box and the uv must lose the same share, or the letter would be
    // stretched.
    const Vec2 unused = unusedPixels / glyph.field.size();
    const auto trimmed = [&](Rect rect) {
        return Rect{rect.min + rect.size * unused, rect.size * (1.f - 2.f * unused)};
    };
    // The glyph's address stays the same because `Typeface` keeps its glyphs in a map.
    TextureRegion region = painter.atlas.region(&glyph, 0, [&] { return glyph.field; });
    region.uv = trimmed(region.uv);
    painter.add(trimmed(box), region, brush);
}

Brush forLetters(Brush brush, float size, float outline) {
    brush.sharpness = FIELD_RANGE * size * brush.scale();
    // Outlining lowers the alpha that counts as the edge: 10 units at size 100 take 0.22 off,
    // leaving 0.28.
    brush.edge = std::max(0.5f - outline / (FIELD_RANGE * size), WIDEST_OUTLINE_EDGE);
    return brush;
}

}  // namespace

/// A layout, with all that it was made from.
struct Text::Fitting {
    // Whatever changes the layout must be in here, or a stale one is drawn.
    std::tuple<const Typeface*, std::string, Vec2, int, int, bool, bool> settings;
    TextLayout layout;
    int size = 0;
};

COMPONENT(Text, Graphic, FIELDS(text, fontSize, align, wrap, bestFit, minFontSize, upperCase, font), ACTIONS(setText));

float Text::preferredWidth() const {
    Typeface* typeface = service<Fonts>().typeface(font);
    return typeface ? layOutText(*typeface, shownText()).width * fontSize : 0;
}

int Text::fittedFontSize() {
    Typeface* typeface = service<Fonts>().typeface(font);
    return typeface ? fitInto(*typeface, rectTransform().size()).size : fontSize;
}

// The reference holds until a later call replaces the fitting.
const Text::Fitting& Text::fitInto(Typeface& typeface, Vec2 area) {
    const int largest = std::max(fontSize, 1);
    const int smallest = bestFit ? std::max(minFontSize, 1) : largest;
    const std::tuple settings(&typeface, text, area, largest, smallest, wrap, upperCase);
    if (fitting && fitting->settings == settings) return *fitting;

    // Large sizes fall in bigger steps, 80, 77, 75, and those below 40 by one.
    for (int size = largest;; size -= 1 + size / 40) {
        TextLayout layout = layOutText(typeface, shownText(), wrap ? area.x / size : INFINITY);
        // Wrapped lines are too wide only where a word had to be split, so their width needs no
        // test.
        const bool fits =
            !layout.splitsAWord && (wrap || layout.width * size <= area.x) && layout.height() * size <= area.y;
        if (!fits && size > smallest) continue;
        fitting = std::make_shared<Fitting>(Fitting{settings, std::move(layout), size});
        return *fitting;
    }
}

void Text::paint(WidgetPainter& painter, const Brush& brush, float outline) {
    Typeface* typeface = service<Fonts>().typeface(font);
    if (!typeface) return;
    const Rect rect = rectTransform().laidOutRect();
    const Fitting& fitted = fitInto(*typeface, rect.size);
    const auto size = float(fitted.size);
    const Vec2 share = anchorArea(align).center();
    const Brush letters = forLetters(brush, size, outline);

    // `top` starts below the rectangle's top by a share of the spare height: 100 high with 60 of
    // text, centred, gives 20. Spare height is negative for text that is too tall, which then
    // overhangs by the same shares.
    float top = rect.max().y - (rect.size.y - fitted.layout.height() * size) * (1 - share.y);
    for (const TextLayout::Line& line : fitted.layout.lines) {
        const Vec2 start(rect.min.x + (rect.size.x - line.width * size) * share.x, top - TextLayout::BASELINE * size);
        for (const TextLayout::Symbol& symbol : line.symbols) {
            const Vec2 pen = start + Vec2(symbol.x * size, 0);
            if (symbol.isEmoji) {
                paintEmoji(painter, brush, symbol, placed(EMOJI_BOX, pen, size));
            } else if (const Typeface::Glyph& glyph = typeface->glyph(symbol.characters[0]); !glyph.field.empty()) {
                paintLetter(painter, letters, glyph, placed(glyph.box, pen, size));
            }
        }
        top -= TextLayout::LINE_HEIGHT * size;
    }
}

}  // namespace engine
