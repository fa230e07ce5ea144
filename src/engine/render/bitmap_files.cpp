#include <SDL_image.h>
#include <fmt/format.h>

#include <fstream>
#include <memory>
#include <stdexcept>

#include "engine/render/bitmap.h"

namespace engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype([](SDL_Surface* surface) { SDL_FreeSurface(surface); })>;
using Stream = std::unique_ptr<SDL_RWops, decltype([](SDL_RWops* stream) { SDL_FreeRW(stream); })>;

/// Takes over what a loader returned, null included.
Bitmap fromLoaded(SDL_Surface* loaded, const std::string& name) {
    const Surface source(loaded);
    const Surface rgba(source ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr);
    if (!rgba) throw std::runtime_error(fmt::format("{}: cannot read the image: {}", name, SDL_GetError()));
    Bitmap image(rgba->w, rgba->h);
    std::copy_n(static_cast<const uint8_t*>(rgba->pixels), image.bytes().size(), image.bytes().begin());
    return image.flippedVertically();
}

/// A stream that appends to `bytes`.
Stream streamInto(std::vector<uint8_t>& bytes) {
    Stream stream(SDL_AllocRW());
    stream->hidden.unknown.data1 = &bytes;
    stream->write = [](SDL_RWops* self, const void* data, size_t size, size_t count) {
        auto& out = *static_cast<std::vector<uint8_t>*>(self->hidden.unknown.data1);
        const auto* first = static_cast<const uint8_t*>(data);
        out.insert(out.end(), first, first + size * count);
        return count;
    };
    stream->seek = [](SDL_RWops* self, Sint64, int) {
        return Sint64(static_cast<std::vector<uint8_t>*>(self->hidden.unknown.data1)->size());
    };
    return stream;
}

std::vector<uint8_t> encode(const Bitmap& image, auto save) {
    Bitmap topDown = image.flippedVertically();
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(topDown.bytes().data(), image.width(), image.height(), 32,
                                                             image.width() * 4, SDL_PIXELFORMAT_RGBA32));
    std::vector<uint8_t> encoded;
    if (image.empty() || !surface || save(surface.get(), streamInto(encoded).get()) != 0) {
        throw std::runtime_error(fmt::format("Cannot encode a {}x{} image", image.width(), image.height()));
    }
    return encoded;
}

}  // namespace

Bitmap Bitmap::load(const std::string& file) {
    return fromLoaded(IMG_Load(file.c_str()), file);
}

Bitmap Bitmap::loadSvg(const std::string& file, int width, int height) {
    SDL_RWops* stream = SDL_RWFromFile(file.c_str(), "rb");
    SDL_Surface* loaded = stream ? IMG_LoadSizedSVG_RW(stream, width, height) : nullptr;
    if (stream) SDL_RWclose(stream);
    return fromLoaded(loaded, file);
}

Bitmap Bitmap::decode(std::span<const uint8_t> encoded, const std::string& name) {
    return fromLoaded(IMG_Load_RW(SDL_RWFromConstMem(encoded.data(), int(encoded.size())), SDL_TRUE), name);
}

std::vector<uint8_t> Bitmap::encodePng() const {
    return encode(*this, [](SDL_Surface* surface, SDL_RWops* out) { return IMG_SavePNG_RW(surface, out, SDL_FALSE); });
}

std::vector<uint8_t> Bitmap::encodeJpeg(int quality) const {
    return encode(
        *this, [&](SDL_Surface* surface, SDL_RWops* out) { return IMG_SaveJPG_RW(surface, out, SDL_FALSE, quality); });
}

void Bitmap::savePng(const std::string& file) const {
    const std::vector<uint8_t> encoded = encodePng();
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(encoded.data()), std::streamsize(encoded.size()));
    if (!out.flush()) throw std::runtime_error(fmt::format("{}: cannot write the image", file));
}

}  // namespace engine
