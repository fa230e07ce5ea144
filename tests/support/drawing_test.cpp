/*
 * Compares colours channel by channel for picture tests, prints them readable in failures, and
 * writes a picture to disk only when the environment names a folder.
 */
#include "support/drawing_test.h"

#include <cstdlib>

namespace engine {
namespace {

MATCHER_P2(HasChannelsNear, expected, tolerance, "looks like " + testing::PrintToString(expected)) {
    const Vec4 error = glm::abs((arg - expected).toVec4());
    // The worst channel decides, alpha included: at a tolerance of 0.02, a difference of 0.03 in
    // blue alone fails.
    return std::max({error.r, error.g, error.b, error.a}) <= tolerance;
}

}  // namespace

void PrintTo(const Color& color, std::ostream* out) {
    *out << formatText("{}", color);
}

void keepPicture(const Bitmap& picture, const std::string& name) {
    if (const char* folder = std::getenv("QUELLOR_PICTURES")) picture.savePng(formatText("{}/{}.png", folder, name));
}

testing::Matcher<Color> LooksLike(Color expected, float tolerance) {
    return HasChannelsNear(expected, tolerance);
}

}  // namespace engine
