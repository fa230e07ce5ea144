#pragma once

#include "game/prelude.h"

namespace quellor {

/// Reads colours from hexadecimal text, compares them, and adjusts one in a chain of calls.
class ColorUtils {
public:
    /// Begins a chain, as in `ColorUtils::set(tint).a(0.5f).get()`. All chains share one builder, so one must end
    /// before the next begins.
    static ColorUtils& set(Color color);
    static ColorUtils& set(std::string_view hex) { return set(Hex(hex)); }
    ColorUtils& deltaRgb(float r, float g, float b) { return set(color + Color{r, g, b, 0}); }
    ColorUtils& multiplyRgb(float by) { return set(color * Color{by, by, by, 1}); }
    /// Doubles the brightness for each unit, and makes the colour opaque.
    ColorUtils& intensity(float intensity) { return multiplyRgb(std::exp2(intensity)).a(1); }
    ColorUtils& a(float value) { return set(color.withAlpha(value)); }
    Color get() const { return color; }
    float getSumRgb() const { return color.r + color.g + color.b; }
    /// 0..1.
    float getHue() const { return color.toHsv().x; }
    std::string toString() const;
    /// Red, green and blue as 0..255.
    std::string toStringRGB() const;

    /// Six digits, or eight with alpha, bare or after "#" or "0x". Throws on anything else.
    static Color Hex(std::string_view hex);
    /// By hue alone, 50..100; greys count as red.
    static float getSimilarityPercentage(Color thisColor, Color otherColor);
    static bool isAlike(Color thisColor, Color otherColor);
    /// Each of red, green and blue differs by less than 0.1.
    static bool equalRgb(Color a, Color b);
    /// The first of `colors` when all are alike to `otherColor`.
    static Color findRandomDifferentColor(const List<Color>& colors, Color otherColor);

private:
    static ColorUtils instance;
    Color color;
};

}  // namespace quellor
