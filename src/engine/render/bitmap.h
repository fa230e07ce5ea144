#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.h"

namespace engine {

/// The numbers in an attribute of an SVG document's root element, zero for those that are missing; nothing when the
/// attribute is not there.
std::optional<Vec4> svgRootAttribute(std::string_view svg, std::string_view name);
/// Whether an SVG document is not cut short: a `</svg>` ends it, or its root closes itself.
bool isWholeSvg(std::string_view svg);

/// Pixels in memory: four bytes each (red, green, blue, straight alpha), rows from the bottom up.
class Bitmap {
public:
    Bitmap() = default;
    Bitmap(int width, int height, Color fill = Color::CLEAR);

    /// Reads a PNG, JPEG or SVG file. Throws an error naming the file when it is missing or damaged, or larger than
    /// the game can draw: 4096 pixels on a side, or less if the graphics driver takes less.
    static Bitmap load(const std::string& file);
    /// Draws an SVG file as large as fits the given size, keeping its proportions.
    static Bitmap loadSvg(const std::string& file, int width, int height);
    /// As `load`, for a PNG or JPEG file in memory; `name` is for the error.
    static Bitmap decode(std::span<const uint8_t> encoded, const std::string& name);
    /// The size that `decode` gives, read from the file's header alone; throws where `decode` would refuse the header.
    static Vec2 sizeOf(std::span<const uint8_t> encoded, const std::string& name);

    int width() const { return columns; }
    int height() const { return rows; }
    Vec2 size() const { return {columns, rows}; }
    bool empty() const { return data.empty(); }

    /// Both throw outside the image.
    Color pixel(int x, int y) const;
    void setPixel(int x, int y, Color color);

    std::span<uint8_t> bytes() { return data; }
    std::span<const uint8_t> bytes() const { return data; }
    /// Three bytes a pixel.
    std::vector<uint8_t> rgbBytes() const;

    Bitmap flippedVertically() const;
    /// Colours multiplied by their alpha, which filters without dark fringes.
    Bitmap premultiplied() const;

    std::vector<uint8_t> encodePng() const;
    std::vector<uint8_t> encodeJpeg(int quality = 75) const;
    /// Writes a PNG file; throws when it cannot.
    void savePng(const std::string& file) const;

private:
    size_t offsetOf(int x, int y) const;

    int columns = 0;
    int rows = 0;
    std::vector<uint8_t> data;
};

}  // namespace engine
