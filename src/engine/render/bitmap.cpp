/*
 * Creates images in memory and reads, writes and copies their pixels. Single-pixel access goes
 * through one bounds-checked offset, while the whole-image operations walk the byte vector
 * directly and rely on its holding columns * rows * 4 bytes. Those operations return new data and
 * leave the source as it was.
 */
#include "engine/render/bitmap.h"

#include <fmt/format.h>

#include <array>
#include <cstring>
#include <stdexcept>

namespace engine {
namespace {

constexpr int MAX_SIDE = 16384;

std::array<uint8_t, 4> toBytes(Color color) {
    // Clamping comes first because the cast would wrap: 1.2 * 255 = 306 would become 50.
    const auto byte = [](float channel) { return uint8_t(roundToInt(clamp01(channel) * 255)); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

}  // namespace

Bitmap::Bitmap(int width, int height, Color fill) : columns(width), rows(height) {
    if (width < 0 || height < 0 || width > MAX_SIDE || height > MAX_SIDE) {
        throw std::runtime_error(fmt::format("An image cannot be {}x{} pixels", width, height));
    }
    data.resize(size_t(width) * height * 4);
    // The resize has already zeroed every byte, so a clear image needs no loop.
    if (fill == Color::CLEAR) return;
    const auto pixel = toBytes(fill);
    for (size_t at = 0; at < data.size(); at += 4) std::memcpy(&data[at], pixel.data(), 4);
}

size_t Bitmap::offsetOf(int x, int y) const {
    if (x < 0 || y < 0 || x >= columns || y >= rows) {
        throw std::out_of_range(fmt::format("Pixel ({}, {}) is outside a {}x{} image", x, y, columns, rows));
    }
    // In an image 10 wide, pixel (3, 2) starts at (2 * 10 + 3) * 4 = 92.
    return (size_t(y) * columns + x) * 4;
}

Color Bitmap::pixel(int x, int y) const {
    const uint8_t* at = &data[offsetOf(x, y)];
    return Color::fromBytes(at[0], at[1], at[2], at[3]);
}

void Bitmap::setPixel(int x, int y, Color color) {
    std::memcpy(&data[offsetOf(x, y)], toBytes(color).data(), 4);
}

std::vector<uint8_t> Bitmap::rgbBytes() const {
    std::vector<uint8_t> rgb(data.size() / 4 * 3);
    for (size_t pixel = 0; pixel < data.size() / 4; ++pixel) std::memcpy(&rgb[pixel * 3], &data[pixel * 4], 3);
    return rgb;
}

Bitmap Bitmap::flippedVertically() const {
    Bitmap flipped(columns, rows);
    const size_t pitch = size_t(columns) * 4;
    for (int y = 0; y < rows; ++y) {
        std::copy_n(data.begin() + y * pitch, pitch, flipped.data.begin() + (rows - 1 - y) * pitch);
    }
    return flipped;
}

Bitmap Bitmap::premultiplied() const {
    Bitmap result = *this;
    for (size_t at = 0; at < data.size(); at += 4) {
        for (size_t channel = at; channel < at + 3; ++channel) {
            // Adding 127 rounds to nearest: 100 at alpha 127 gives 12827 / 255 = 50, where plain
            // division gives 49.
            result.data[channel] = uint8_t((data[channel] * data[at + 3] + 127) / 255);
        }
    }
    return result;
}

}  // namespace engine
