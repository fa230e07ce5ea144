/*
 * Steps a cursor through a picture and hands out connected regions or straight lines of the
 * cursor's colour. Fills mark what they take, and the cursor skips marked pixels, so a region is
 * normally met once. Tags hold an object for each pixel, for later lookup by position.
 */
#include "tools/levelgen/texture_color_scanner.h"

namespace quellor {

// The slot just past the last row equals the number of pixels, 12 for a 4 by 3 picture. The
// texture must stay declared before the three vectors, which are sized from it.
TextureColorScanner::TextureColorScanner(Bitmap image)
    : texture(std::move(image)), marked(slot(0, texture.height())), visited(marked.size()), tags(marked.size()) {
    // The palette ends at the first transparent pixel from the bottom.
    for (int y = 0; withinBounds(0, y) && texture.pixel(0, y).a != 0; ++y) indexedColor.push_back(texture.pixel(0, y));
}

bool TextureColorScanner::next() {
    // Steps off the last pixel returned; the first call goes from -1 to 0. Later columns start at
    // 0.
    for (++yOffset; xOffset < texture.width(); ++xOffset, yOffset = 0) {
        for (; yOffset < texture.height(); ++yOffset) {
            if (marked[slot(xOffset, yOffset)] || texture.pixel(xOffset, yOffset).a == 0) continue;
            currentColor = texture.pixel(xOffset, yOffset);
            return true;
        }
    }
    return false;
}

int TextureColorScanner::getColorIndex(Color wanted) const {
    for (int i = 0; i < indexedColor.count(); ++i) {
        if (compareColor(indexedColor[i], wanted)) return i;
    }
    throwError("Index not defined for color");
}

// Compares with the colour passed in, not the cursor's. The caller must check the bounds.
bool TextureColorScanner::isColorSameAsCurrentColor(int x, int y, Color other) const {
    const Color pixel = texture.pixel(x, y);
    return pixel.a != 0 && compareColor(pixel, other);
}

bool TextureColorScanner::hasCurrentColor(IntVec2 pixel) const {
    return withinBounds(pixel.x, pixel.y) && isColorSameAsCurrentColor(pixel.x, pixel.y, currentColor);
}

void TextureColorScanner::mark(int x, int y) {
    if (withinBounds(x, y)) marked[slot(x, y)] = true;
}

void TextureColorScanner::tag(int x, int y, Ref<Referent> object) {
    if (withinBounds(x, y)) tags[slot(x, y)] = std::move(object);
}

Ref<Referent> TextureColorScanner::getTag(int x, int y) const {
    return withinBounds(x, y) ? tags[slot(x, y)] : nullptr;
}

void TextureColorScanner::fill(List<IntVec2>& out) {
    const int first = out.count();
    std::vector<IntVec2> stack{coord()};
    while (!stack.empty()) {
        const IntVec2 pixel = stack.back();
        stack.pop_back();
        // Bounds come first, as the slot is only valid inside. A pixel can be stacked several
        // times, so it is checked when popped.
        if (!withinBounds(pixel.x, pixel.y) || visited[slot(pixel.x, pixel.y)] || !hasCurrentColor(pixel)) continue;
        visited[slot(pixel.x, pixel.y)] = true;
        mark(pixel.x, pixel.y);
        out.push_back(pixel);
        // The last one pushed is visited first.
        for (IntVec2 step : {IntVec2::up, IntVec2::down, IntVec2::right, IntVec2::left}) stack.push_back(pixel + step);
    }
    // Resets just what this call appended, leaving the flags clear for the next fill.
    for (int i = first; i < out.count(); ++i) visited[slot(out[i].x, out[i].y)] = false;
}

bool TextureColorScanner::claimRun(IntVec2 from, IntVec2 direction, List<IntVec2>& out) {
    IntVec2 pixel = from;
    for (; hasCurrentColor(pixel) && !marked[slot(pixel.x, pixel.y)]; pixel = pixel + direction) {
        mark(pixel.x, pixel.y);
        out.push_back(pixel);
    }
    return pixel != from;
}

// The first run includes the cursor, so the others start one pixel away. If both (6, 2) and (5, 3)
// adjoin a cursor at (5, 2), the row wins and (5, 3) is left for a later line.
void TextureColorScanner::fillLine(List<IntVec2>& out) {
    const int first = out.count();
    if (!claimRun(coord(), IntVec2::left, out)) return;
    claimRun(coord() + IntVec2::right, IntVec2::right, out);
    if (out.count() > first + 1) return;
    claimRun(coord() + IntVec2::down, IntVec2::down, out);
    claimRun(coord() + IntVec2::up, IntVec2::up, out);
}

}  // namespace quellor
