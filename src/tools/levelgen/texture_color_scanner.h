#pragma once

#include "engine/render/bitmap.h"
#include "game/util/int_vec2.h"

namespace quellor {

/// Walks the pixels of a level picture, column by column from the bottom up, and collects regions of one colour.
/// Column 0 is a palette and is not walked. A pixel is opaque unless its alpha is 0, and colours compare without alpha.
class TextureColorScanner {
public:
    static TextureColorScanner create(Bitmap image) { return TextureColorScanner(std::move(image)); }

    /// Moves to the next opaque pixel that no fill has claimed; false when there is none.
    bool next();
    int x() const { return xOffset; }
    int y() const { return yOffset; }
    IntVec2 coord() const { return {xOffset, yOffset}; }
    Color color() const { return currentColor; }
    bool transparent() const { return currentColor.a == 0; }

    const List<Color>& getIndexedColors() const { return indexedColor; }
    /// Both throw on a colour that the palette lacks.
    int getColorIndex(Color wanted) const;
    int index() const { return getColorIndex(currentColor); }

    static bool compareColor(Color pixelColor, float r, float g, float b) {
        return pixelColor.r == r && pixelColor.g == g && pixelColor.b == b;
    }
    static bool compareColor(Color a, Color b) { return compareColor(a, b.r, b.g, b.b); }
    bool isColor(Color other) const { return compareColor(other, currentColor); }
    bool isColorSameAsCurrentColor(int x, int y, Color other) const;
    bool withinBounds(int x, int y) const { return x >= 0 && x < texture.width() && y >= 0 && y < texture.height(); }

    // These three ignore what lies outside the picture.
    void mark(int x, int y);
    void tag(int x, int y, Ref<Referent> object);
    Ref<Referent> getTag(int x, int y) const;

    /// Claims and appends all that is connected to the cursor in its colour, claimed before or not: depth first, going
    /// left, right, down, then up.
    void fill(List<IntVec2>& out);
    /// Claims and appends the unclaimed row through the cursor, or its column when the row is that one pixel.
    void fillLine(List<IntVec2>& out);

private:
    explicit TextureColorScanner(Bitmap image);

    size_t slot(int x, int y) const { return size_t(y) * texture.width() + x; }
    bool hasCurrentColor(IntVec2 pixel) const;
    /// Claims pixels from `from` on, until one is not free or has another colour. False when there was none.
    bool claimRun(IntVec2 from, IntVec2 direction, List<IntVec2>& out);

    Bitmap texture;
    int xOffset = 1;
    int yOffset = -1;
    List<Color> indexedColor;
    Color currentColor = Color::CLEAR;
    std::vector<bool> marked;
    std::vector<bool> visited;  ///< By the flood fill under way.
    std::vector<Ref<Referent>> tags;
};

}  // namespace quellor
