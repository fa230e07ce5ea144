#pragma once

#include <deque>
#include <functional>
#include <map>

#include "engine/math/geometry.h"
#include "engine/render/gl/texture.h"

namespace engine {

/// A part of a texture.
struct TextureRegion {
    const gl::Texture* texture = nullptr;
    Rect uv{{0, 0}, {1, 1}};
    bool isPremultiplied = true;
};

/// Packs sprites and glyphs into a few large textures, so that a whole screen is drawn in one call.
class Atlas {
public:
    static constexpr int PAGE_SIDE = 2048;
    static constexpr int LARGEST_SIDE = PAGE_SIDE - 2;

    /// One of the pictures of `owner`, which `draw` makes when it is first asked for.
    TextureRegion region(const void* owner, float variant, const std::function<Bitmap()>& draw);
    /// Starts afresh once pictures of past screens and sizes have piled up. Regions given out earlier become invalid.
    void trim();

private:
    struct Shelf {
        gl::Texture* page;
        int bottom;
        int height;
        int usedWidth = 0;
    };

    TextureRegion add(const Bitmap& bitmap);
    Shelf& shelfFor(int width, int height);

    std::deque<gl::Texture> pages;
    std::vector<Shelf> shelves;
    std::map<std::pair<const void*, float>, TextureRegion> regions;
};

}  // namespace engine
