#pragma once

#include "engine/render/gl/texture.h"

namespace engine::gl {

/// Something to draw into.
class Target {
public:
    enum class Kind {
        Picture,       ///< A colour texture, with a stencil buffer.
        Multisampled,  ///< Colour and depth with smooth edges; it can only be copied.
        Sharp,         ///< A colour texture and depth, with one sample a pixel.
        Depth,         ///< A depth texture.
    };

    explicit Target(Kind kind = Kind::Picture) : kind(kind) {}

    /// Directs drawing here, first making the buffers if they are missing or of another size.
    void bind(int width, int height);
    explicit operator bool() const { return bool(framebuffer); }
    const Texture& texture() const { return pixels; }

    /// Copies the colours, leaving `other` bound at this one's size.
    void copyTo(Target& other) const;
    void copyToWindow() const;
    Bitmap read() const;

private:
    void create();
    Handle attachBuffer(unsigned attachment, unsigned format) const;
    void copyToBound() const;

    Kind kind;
    int columns = 0;
    int rows = 0;
    Texture pixels;
    Handle colorBuffer;
    Handle depthStencilBuffer;
    Handle framebuffer;
};

}  // namespace engine::gl
