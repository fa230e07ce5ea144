/*
 * Keeps one picture per owner and variant in shared pages. A miss in region() goes through add(),
 * which rims the bitmap, finds a shelf for it and moves that shelf's free end along. Shelves are
 * rows of one height filled from the left, and new ones are stacked on the last page.
 */
#include "engine/ui/draw/atlas.h"

#include <cstring>

namespace engine {
namespace {

constexpr size_t MOST_PAGES_KEPT = 6;
constexpr int SHELF_STEP = 32;

/// Repeats the outermost pixels, so that filtering never reaches a neighbour.
Bitmap withRim(const Bitmap& bitmap) {
    Bitmap rimmed(bitmap.width() + 2, bitmap.height() + 2);
    if (bitmap.empty()) return rimmed;
    size_t pitch = bitmap.width() * 4;
    for (int y = 0; y < rimmed.height(); ++y) {
        const uint8_t* from = &bitmap.bytes()[clamp(y - 1, 0, bitmap.height() - 1) * pitch];
        // A rimmed row is 8 bytes longer, one 4-byte pixel at either end.
        uint8_t* to = &rimmed.bytes()[y * (pitch + 8)];
        std::memcpy(to, from, 4);
        std::memcpy(to + 4, from, pitch);
        std::memcpy(to + 4 + pitch, from + pitch - 4, 4);
    }
    return rimmed;
}

}  // namespace

TextureRegion Atlas::region(const void* owner, float variant, const std::function<Bitmap()>& draw) {
    auto found = regions.find({owner, variant});
    if (found == regions.end()) found = regions.emplace(std::pair(owner, variant), add(draw())).first;
    return found->second;
}

void Atlas::trim() {
    // Pages, shelves and regions go together, since the latter two point into the pages.
    if (pages.size() > MOST_PAGES_KEPT) *this = {};
}

TextureRegion Atlas::add(const Bitmap& bitmap) {
    Bitmap rimmed = withRim(bitmap.premultiplied());
    Shelf& shelf = shelfFor(rimmed.width(), rimmed.height());
    shelf.page->write(shelf.usedWidth, shelf.bottom, rimmed);
    // Steps over the rim, so that the uv covers just the picture.
    Vec2 corner(shelf.usedWidth + 1, shelf.bottom + 1);
    shelf.usedWidth += rimmed.width();
    return {shelf.page, {corner / float(PAGE_SIDE), bitmap.size() / float(PAGE_SIDE)}};
}

Atlas::Shelf& Atlas::shelfFor(int width, int height) {
    // Rounds up so that similar heights share a shelf: 33 becomes 64.
    height = (height + SHELF_STEP - 1) / SHELF_STEP * SHELF_STEP;
    for (Shelf& shelf : shelves) {
        if (shelf.height == height && shelf.usedWidth + width <= PAGE_SIDE) return shelf;
    }
    // Without shelves this stands for a full page, which makes the first one.
    int bottom = shelves.empty() ? PAGE_SIDE : shelves.back().bottom + shelves.back().height;
    if (bottom + height > PAGE_SIDE) {
        pages.emplace_back(PAGE_SIDE, PAGE_SIDE);
        bottom = 0;
    }
    return shelves.emplace_back(Shelf{&pages.back(), bottom, height});
}

}  // namespace engine
