/*
 * Loads pictures and uploads them on first use, keeping the device copy until `changed` drops it.
 * A render texture shows its film instead, once that has a picture.
 */
#include "engine/render/texture.h"

#include "engine/assets/importer.h"

namespace engine {
namespace {

/// Gives clear pixels the picture's average colour: filtering would blend their black into its outline.
Bitmap withoutDarkFringe(Bitmap bitmap) {
    const std::span<uint8_t> bytes = bitmap.bytes();
    glm::dvec4 sum;
    for (size_t at = 0; at < bytes.size(); at += 4) {
        // Colours count by their alpha, so clear pixels add nothing: one opaque red pixel among
        // clear ones gives an average of (255, 0, 0).
        sum += glm::dvec4(bytes[at], bytes[at + 1], bytes[at + 2], 1) * double(bytes[at + 3]);
    }
    for (size_t at = 0; at < bytes.size() && sum.a > 0; at += 4) {
        // Clear pixels that carry a colour keep it. A wholly clear picture has no average, and the
        // loop is skipped.
        if (bytes[at + 3] != 0 || bytes[at] + bytes[at + 1] + bytes[at + 2] != 0) continue;
        for (int channel = 0; channel < 3; ++channel) bytes[at + channel] = uint8_t(sum[channel] / sum.a);
    }
    return bitmap;
}

void importTexture(Import& import) {
    import.add(std::make_unique<Texture>(Bitmap::load(import.file)));
}

}  // namespace

DATA_ASSET(Texture, DataAsset);
DATA_ASSET(RenderTexture, Texture, FIELDS(width, height));
ENGINE_AT_STARTUP = addImporter({{".png", ".jpg", ".jpeg", ".svg"}, &typeid(Texture), importTexture});

const gl::Texture& Texture::onDevice() const {
    // The fringe is removed from a copy, so `bitmap` keeps its exact pixels. An empty one uploads
    // as a single pixel.
    if (!uploaded)
        uploaded = bitmap.empty() ? gl::Texture(Bitmap(1, 1)) : gl::Texture(withoutDarkFringe(bitmap), sampling);
    return uploaded;
}

const gl::Texture& RenderTexture::onDevice() const {
    return exposed.picture() ? exposed.picture().texture() : Texture::onDevice();
}

Bitmap RenderTexture::read() const {
    return exposed.picture() ? exposed.picture().read() : Bitmap(width, height);
}

Film& RenderTexture::film() {
    // A changed `width` or `height` takes effect here, and starts again from a clear picture.
    if (!exposed.isLoaded() || exposed.size() != size()) exposed.load(width, height, Color::CLEAR);
    return exposed;
}

}  // namespace engine
