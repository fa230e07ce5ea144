/*
 * Parses, prints and compares colours, and picks one that differs from another. The chained calls
 * work on a single static instance: set overwrites its colour and returns it, so each step builds
 * on the last.
 */
#include "game/util/color_utils.h"

#include "game/util/random_utils.h"

namespace quellor {
namespace {

constexpr float ALIKE_PERCENTAGE = 80;
constexpr float CHANNEL_TOLERANCE = 0.1f;
constexpr int RANDOM_PICKS = 50;

std::string without(std::string text, std::string_view part) {
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at)) text.erase(at, part.size());
    return text;
}

}  // namespace

ColorUtils ColorUtils::instance;

ColorUtils& ColorUtils::set(Color color) {
    instance.color = color;
    return instance;
}

std::string ColorUtils::toString() const {
    return formatText("[{},{},{},{}]", color.r, color.g, color.b, color.a);
}

std::string ColorUtils::toStringRGB() const {
    // Scaled and then truncated, so a channel of 0.5 prints as 127.
    const Color bytes = color * 255;
    return formatText("[{},{},{}]", truncateToInt(bytes.r), truncateToInt(bytes.g), truncateToInt(bytes.b));
}

Color ColorUtils::Hex(std::string_view hex) {
    const std::string digits = without(without(std::string(hex), "0x"), "#");
    // Prefixes are stripped and one "#" put back, so "0xFF8000", "#FF8000" and "FF8000" are all
    // parsed as "#FF8000".
    const std::optional<Color> color = Color::fromHex("#" + digits.substr(0, digits.size() == 8 ? 8 : 6));
    if (!color) throwError("\"{}\" is not a hexadecimal colour", hex);
    return *color;
}

float ColorUtils::getSimilarityPercentage(Color thisColor, Color otherColor) {
    const float difference = std::abs(thisColor.toHsv().x - otherColor.toHsv().x);
    // Hue is a circle, so the shorter way round counts: 0.95 and 0.05 differ by 0.9 directly but
    // 0.1 across the end, which gives 90.
    return (1 - std::min(difference, 1 - difference)) * 100;
}

bool ColorUtils::isAlike(Color thisColor, Color otherColor) {
    return getSimilarityPercentage(thisColor, otherColor) >= ALIKE_PERCENTAGE;
}

bool ColorUtils::equalRgb(Color a, Color b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) < CHANNEL_TOLERANCE;
}

Color ColorUtils::findRandomDifferentColor(const List<Color>& colors, Color otherColor) {
    for (int pick = 0; pick < RANDOM_PICKS; ++pick) {
        const Color candidate = CollectionUtils::random(colors);
        logInfo("Similarity: {}", getSimilarityPercentage(candidate, otherColor));
        if (!isAlike(candidate, otherColor)) return candidate;
    }
    logInfo("Falling back to iterating");
    // Random picks can miss a rare match, so an ordered search settles whether one exists.
    const auto different = std::ranges::find_if(colors, [&](Color color) { return !isAlike(color, otherColor); });
    return different == colors.end() ? colors.front() : *different;
}

}  // namespace quellor
