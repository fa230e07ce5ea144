/*
 * Defines a colour of four floats and a gradient of timed colours. The operators treat alpha like
 * the other channels and clamp nothing, so a sum may pass 1 and a difference may be negative,
 * which approximately() relies on.
 */
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/math/math.h"

namespace engine {

/// sRGB channels, 0..1, with straight alpha.
struct Color {
    float r = 0, g = 0, b = 0, a = 1;

    // Only declared here, because Color is still incomplete inside its own body; the values follow
    // the struct.
    static const Color WHITE, BLACK, CLEAR, GRAY, RED, GREEN, BLUE;

    // Does not check the range, so callers pass 0..255.
    static Color fromBytes(int r, int g, int b, int a = 255) { return {r / 255.f, g / 255.f, b / 255.f, a / 255.f}; }
    /// "#rrggbb" or "#rrggbbaa".
    static std::optional<Color> fromHex(std::string_view text);
    /// Hue, saturation and value, each 0..1.
    static Color fromHsv(float hue, float saturation, float value);

    Vec3 toHsv() const;
    // Keeps the order r, g, b, a, so the result can be measured as one vector.
    Vec4 toVec4() const { return {r, g, b, a}; }
    Color withAlpha(float alpha) const { return {r, g, b, alpha}; }

    Color operator+(Color other) const { return {r + other.r, g + other.g, b + other.b, a + other.a}; }
    Color operator-(Color other) const { return {r - other.r, g - other.g, b - other.b, a - other.a}; }
    Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
    bool operator==(const Color&) const = default;
};

inline constexpr Color Color::WHITE{1, 1, 1}, Color::BLACK{0, 0, 0}, Color::CLEAR{0, 0, 0, 0},
    Color::GRAY{0.5f, 0.5f, 0.5f}, Color::RED{1, 0, 0}, Color::GREEN{0, 1, 0}, Color::BLUE{0, 0, 1};

bool approximately(Color a, Color b);

/// Colours blended along a line. Written `[[0, "#ff0000"], [1, "#0000ff"]]`.
struct Gradient {
    struct Key {
        float time = 0;
        Color color;
    };
    // evaluate() does a binary search here and does not sort first.
    std::vector<Key> keys;  ///< In order of time.

    /// White without keys.
    Color evaluate(float time) const;
};

}  // namespace engine
