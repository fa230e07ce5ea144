#pragma once

#include "engine/render/bitmap.h"
#include "engine/render/gl/handle.h"

namespace engine::gl {

/// How a texture is read between its pixels and beyond its edges.
struct Sampling {
    bool smooth = true;
    bool repeat = false;
    bool mipmaps = false;
};

/// Pixels on the graphics card. Texture coordinate (0, 0) is the bottom left.
class Texture {
public:
    Texture() = default;
    explicit Texture(const Bitmap& image, Sampling sampling = {});
    /// With undefined pixels.
    Texture(int width, int height, Sampling sampling = {});
    /// Depths, for a `sampler2DShadow`.
    static Texture forDepth(int width, int height);

    explicit operator bool() const { return bool(handle); }
    unsigned id() const { return handle.id(); }
    void bind(int unit = 0) const;
    /// Overwrites the part whose bottom left is (x, y). Mipmaps stay as they were.
    void write(int x, int y, const Bitmap& image);

private:
    void create(Sampling sampling);

    Handle handle;
};

}  // namespace engine::gl
