/*
 * Converts colours to and from hex text and hue, saturation and value, compares them, and samples
 * gradients.
 */
#include "engine/math/color.h"

#include <charconv>
#include <cstdint>

namespace engine {

std::optional<Color> Color::fromHex(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return {};
    uint32_t bits = 0;
    const char* end = text.data() + text.size();
    // Parsing stops at the first character that is no hex digit, so "#12g456" is refused.
    if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) return {};
    // Moves six digits up to make room for an opaque alpha: ff8000 becomes ff8000ff.
    if (text.size() == 7) bits = bits << 8 | 0xff;
    return fromBytes(bits >> 24, bits >> 16 & 0xff, bits >> 8 & 0xff, bits & 0xff);
}

Color Color::fromHsv(float hue, float saturation, float value) {
    const auto channel = [&](float sector) {
        // For pure red, hue 0, k is 5, 3 and 1, which gives 1, 0 and 0.
        const float k = repeat(sector + hue * 6, 6);
        return value * (1 - saturation * clamp01(std::min(k, 4 - k)));
    };
    return {channel(5), channel(3), channel(1)};
}

Vec3 Color::toHsv() const {
    const float value = std::max({r, g, b});
    const float range = value - std::min({r, g, b});
    if (range <= 0 || value <= 0) return {0, 0, value};
    // Between red and magenta the sector is negative, which repeat() wraps: -0.5 ends as hue
    // 0.917.
    const float sector = value == r ? (g - b) / range : value == g ? 2 + (b - r) / range : 4 + (r - g) / range;
    return {repeat(sector / 6, 1), range / value, value};
}

bool approximately(Color a, Color b) {
    return glm::length((a - b).toVec4()) < 1e-5f;
}

Color Gradient::evaluate(float time) const {
    if (keys.empty()) return Color::WHITE;
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return next->color;
    if (next == keys.end()) return keys.back().color;
    return lerp(next[-1].color, next->color, inverseLerp(next[-1].time, next->time, time));
}

}  // namespace engine
