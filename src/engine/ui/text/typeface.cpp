/*
 * Draws and measures the characters of one font file through SDL_ttf. Two faces of the file are
 * open: one at the distance field's size for pictures, and a larger one for widths. Widths come
 * from measuring whole strings between bars and subtracting, and they are cached by string. A
 * glyph is rendered, cut to its ink with a margin, turned into a distance field and cached by
 * character. Results are divided by the size of their face, which makes them ems.
 */
#include "engine/ui/text/typeface.h"

#include <SDL_ttf.h>
#include <fmt/format.h>

#include <cmath>
#include <stdexcept>

#include "engine/ui/text/distance_field.h"
#include "engine/ui/text/utf8.h"

namespace engine {
namespace {

using Face = std::unique_ptr<TTF_Font, decltype([](TTF_Font* font) { TTF_CloseFont(font); })>;
using Surface = std::unique_ptr<SDL_Surface, decltype([](SDL_Surface* surface) { SDL_FreeSurface(surface); })>;

/// The library measures in whole pixels, so it is asked at a size where those are fine enough.
constexpr int MEASURING_EM = 1000;
constexpr char32_t NO_LIGATURE = 0x200c;
constexpr SDL_Color INK{255, 255, 255, 255};

// SDL_ttf counts its initialisations, so each typeface can hold one of its own.
struct Library {
    Library() { TTF_Init(); }
    Library(const Library&) = delete;
    ~Library() { TTF_Quit(); }
};

Face openFace(const std::string& file, int em) {
    Face face(TTF_OpenFont(file.c_str(), em));
    if (!face) throw std::runtime_error(fmt::format("{}: cannot read the font: {}", file, TTF_GetError()));
    // Hinting would fit shapes to the pixel grid of one size, and they would not scale evenly to
    // others.
    TTF_SetFontHinting(face.get(), TTF_HINTING_NONE);
    return face;
}

Bitmap render(const Face& face, std::u32string_view characters) {
    Surface drawn(TTF_RenderUTF8_Blended(face.get(), encodeUtf8(characters).c_str(), INK));
    if (!drawn) return {};
    Bitmap bitmap(drawn->w, drawn->h);
    // Also drops any padding at the end of the surface's rows, since the bitmap's are exactly four
    // bytes a pixel.
    SDL_ConvertPixels(drawn->w, drawn->h, drawn->format->format, drawn->pixels, drawn->pitch, SDL_PIXELFORMAT_RGBA32,
                      bitmap.bytes().data(), drawn->w * 4);
    // SDL stores the top row first, while the code below counts y upwards.
    return bitmap.flippedVertically();
}

// Outside the bitmap there is no ink, so a field's margin may reach past its borders.
float coverageAt(const Bitmap& bitmap, int x, int y) {
    bool isInside = x >= 0 && y >= 0 && x < bitmap.width() && y < bitmap.height();
    return isInside ? bitmap.bytes()[(y * bitmap.width() + x) * 4 + 3] / 255.f : 0;
}

/// The pixels that hold ink; none for a blank.
std::optional<Rect> inkBounds(const Bitmap& bitmap) {
    // Starts inside out, so that the first inked pixel sets both corners. If there is none, `high`
    // stays at zero and the result is empty.
    Vec2 low = bitmap.size();
    Vec2 high;
    for (int y = 0; y < bitmap.height(); ++y) {
        for (int x = 0; x < bitmap.width(); ++x) {
            if (coverageAt(bitmap, x, y) == 0) continue;
            low = glm::min(low, Vec2(x, y));
            high = glm::max(high, Vec2(x + 1, y + 1));
        }
    }
    return high.x > low.x ? std::optional(Rect{low, high - low}) : std::nullopt;
}

Bitmap distanceField(const Bitmap& bitmap, Rect area) {
    Bitmap field(int(area.size.x), int(area.size.y), Color::WHITE);
    std::vector<float> coverage;
    for (int y = 0; y < field.height(); ++y) {
        for (int x = 0; x < field.width(); ++x) {
            coverage.push_back(coverageAt(bitmap, int(area.min.x) + x, int(area.min.y) + y));
        }
    }
    std::vector<float> distances = signedDistances(coverage, field.width());
    for (size_t i = 0; i < distances.size(); ++i) {
        // The edge maps to 0.5 and the reach of 20 pixels to 0 or 1: 10 pixels inside gives 0.75,
        // stored as 191.
        field.bytes()[i * 4 + 3] =
            uint8_t(std::lround(clamp01(0.5f + distances[i] / (2 * Typeface::FIELD_REACH)) * 255));
    }
    return field;
}

}  // namespace

struct Typeface::Faces {
    // Must stay the first member: members are destroyed in reverse order, and the faces have to
    // close before the library quits.
    Library library;
    Face drawing;
    Face measuring;
};

Typeface::Typeface(const std::string& file) : faces(std::make_unique<Faces>()) {
    faces->drawing = openFace(file, FIELD_EM);
    faces->measuring = openFace(file, MEASURING_EM);
}

Typeface::~Typeface() = default;

bool Typeface::has(char32_t character) const {
    return TTF_GlyphIsProvided32(faces->drawing.get(), character);
}

float Typeface::advance(char32_t character) {
    // Subtracting the empty string takes away the two bars.
    return measure({character}) - measure({});
}

float Typeface::kerning(char32_t left, char32_t right) {
    // The non-joiner keeps the pair from merging into a ligature, whose width would pass for
    // kerning. The bars cancel out, and what remains is negative where the letters move together.
    return measure({left, NO_LIGATURE, right}) - measure({left}) - advance(right);
}

float Typeface::measure(const std::u32string& characters) {
    auto [entry, isNew] = widths.try_emplace(characters);
    if (isNew) {
        // Between two bars, ink that overhangs the pen does not add to the width.
        int width = 0;
        TTF_SizeUTF8(faces->measuring.get(), encodeUtf8(U'|' + characters + U'|').c_str(), &width, nullptr);
        entry->second = float(width) / MEASURING_EM;
    }
    return entry->second;
}

// Paint code holds on to these references and addresses, so the container must not move its
// entries.
const Typeface::Glyph& Typeface::glyph(char32_t character) {
    auto [entry, isNew] = glyphs.try_emplace(character);
    if (isNew) entry->second = drawGlyph(character);
    return entry->second;
}

Typeface::Glyph Typeface::drawGlyph(char32_t character) const {
    Bitmap drawn = render(faces->drawing, {&character, 1});
    std::optional<Rect> ink = inkBounds(drawn);
    if (!ink) return {};

    int left = 0, top = 0;
    TTF_GlyphMetrics32(faces->drawing.get(), character, &left, nullptr, nullptr, &top, nullptr);
    // Ink that hangs left of the pen shifts the drawing right, so a `left` of -3 puts the pen at
    // 3. The baseline lies one ascent below the top, or lower if the glyph is taller: 110 rows
    // with an ascent of 88 put it at 22.
    Vec2 pen(std::max(-left, 0), drawn.height() - std::max(top, TTF_FontAscent(faces->drawing.get())));
    // Ink of 40 by 60 pixels becomes a field of 80 by 100.
    Rect area{ink->min - float(FIELD_REACH), ink->size + 2.f * FIELD_REACH};
    return {distanceField(drawn, area), {(area.min - pen) / float(FIELD_EM), area.size / float(FIELD_EM)}};
}

Bitmap Typeface::picture(std::u32string_view sequence) const {
    return render(faces->drawing, sequence);
}

}  // namespace engine
