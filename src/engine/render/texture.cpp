#include "engine/render/texture.h"

#include "engine/assets/importer.h"

namespace engine {
namespace {

void importTexture(Import& import) {
    import.add(std::make_unique<Texture>(Bitmap::load(import.file)));
}

}  // namespace

DATA_ASSET(Texture, DataAsset);
DATA_ASSET(RenderTexture, Texture, FIELDS(width, height));
ENGINE_AT_STARTUP = addImporter({{".png", ".jpg", ".jpeg", ".svg"}, &typeid(Texture), importTexture});

const gl::Texture& Texture::onDevice() const {
    if (!uploaded) uploaded = bitmap.empty() ? gl::Texture(Bitmap(1, 1)) : gl::Texture(bitmap, sampling);
    return uploaded;
}

const gl::Texture& RenderTexture::onDevice() const {
    return exposed.picture() ? exposed.picture().texture() : Texture::onDevice();
}

Bitmap RenderTexture::read() const {
    return exposed.picture() ? exposed.picture().read() : Bitmap(width, height);
}

Film& RenderTexture::film() {
    if (!exposed.isLoaded() || exposed.size() != size()) exposed.load(width, height, Color::CLEAR);
    return exposed;
}

}  // namespace engine
