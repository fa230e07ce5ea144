#pragma once

#include "engine/engine.h"
#include "engine/render/pipeline/film.h"

namespace engine {

/// A picture for materials and widgets, whose pixels can be read exactly. Any PNG, JPEG or SVG file is one.
class Texture : public DataAsset {
public:
    Bitmap bitmap;  ///< Call `changed` after editing it or `sampling`.
    gl::Sampling sampling{.repeat = true, .mipmaps = true};

    Texture() = default;
    explicit Texture(Bitmap bitmap) : bitmap(std::move(bitmap)) {}

    virtual Vec2 size() const { return bitmap.size(); }
    void changed() { uploaded = {}; }
    /// For drawing with; it needs a context.
    virtual const gl::Texture& onDevice() const;

private:
    mutable gl::Texture uploaded;
};

/// A texture that cameras draw into. Its colours are multiplied by their alpha, and its `bitmap` stays empty.
///
///     asset: RenderTexture
///     width: 512
///     height: 512
class RenderTexture : public Texture {
public:
    int width = 256;
    int height = 256;

    RenderTexture() = default;
    RenderTexture(int width, int height) : width(width), height(height) {}

    Vec2 size() const override { return {width, height}; }
    const gl::Texture& onDevice() const override;
    /// What has been drawn into it so far.
    Bitmap read() const;
    /// Ready to be painted on; it needs a context.
    Film& film();

private:
    Film exposed;
};

}  // namespace engine
