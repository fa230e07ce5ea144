#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/math/geometry.h"
#include "engine/render/bitmap.h"

namespace engine {

/// One font file. Lengths are in ems: multiply them by a font size.
class Typeface {
public:
    /// Pixels to the em in a glyph's distance field, and how many pixels from the edge the field reaches.
    static constexpr int FIELD_EM = 88, FIELD_REACH = 20;

    struct Glyph {
        Bitmap field;  ///< Alpha is a half on the edge and rises inwards.
        Rect box;      ///< From the pen on the baseline.
    };

    /// Throws, naming the file, when it is no font.
    explicit Typeface(const std::string& file);
    ~Typeface();

    bool has(char32_t character) const;
    float advance(char32_t character);
    float kerning(char32_t left, char32_t right);
    const Glyph& glyph(char32_t character);
    /// What a colour font draws for an emoji sequence, at the font's own size; empty when it draws nothing.
    Bitmap picture(std::u32string_view sequence) const;

private:
    /// How far the pen moves over the shaped characters.
    float measure(const std::u32string& characters);
    Glyph drawGlyph(char32_t character) const;

    struct Faces;
    std::unique_ptr<Faces> faces;
    std::map<std::u32string, float> widths;
    std::map<char32_t, Glyph> glyphs;
};

}  // namespace engine
