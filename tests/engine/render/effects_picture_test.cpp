/*
 * Draws effects, a line and a painted board in a small scene and judges the resulting pictures by
 * their pixels. The fixture sets up camera, floor and character; the tests add what they check,
 * advance time and take a screenshot, which is also kept as a picture.
 */
#include "engine/render/camera.h"
#include "support/drawing_test.h"

namespace engine {
namespace {

class EffectsPictureTest : public DrawingTest {
protected:
    EffectsPictureTest() {
        run->config.screenSize = {270, 480};
        spawn(R"(
children:
  Camera: {position: [0, 5, -11], rotation: [7, 0, 0], components: [{Camera: {}}]}
  Floor: {scale: 9, components: [{MeshRenderer: {mesh: primitives/disc, color: "#ffe3b8"}}]}
  Hero: {template: models/woman, rotation: [0, 180, 0]}
)");
    }

    // Walks over the size of `a`, so `b` must be at least as large.
    static int differingPixels(const Bitmap& a, const Bitmap& b) {
        int count = 0;
        for (int y = 0; y < a.height(); ++y) {
            for (int x = 0; x < a.width(); ++x) count += a.pixel(x, y) != b.pixel(x, y);
        }
        return count;
    }
};

TEST_F(EffectsPictureTest, EachEffectShowsAroundACharacter) {
    const Bitmap plain = screenshot();
    const std::pair<std::string, Vec3> effects[] = {
        {"confetti", {}}, {"hearts", {}}, {"sparkles", {0, 4, -2}}, {"smoke", {2, 0, -1}}};
    for (const auto& [name, position] : effects) {
        const auto effect = instantiate(require<Object>("effects/" + name), position, Quat());
        for (int picture = 1; picture <= 3; ++picture) {
            // Waits 0.3, 0.8 and 1.3 seconds in turn, so the pictures show the effect at 0.3, 1.1
            // and 2.4 seconds.
            advance(0.5f * picture - 0.2f);
            const Bitmap shown = screenshot();
            keepPicture(shown, name + std::to_string(picture));
            EXPECT_GT(differingPixels(plain, shown), 30) << name;
        }
        // Removed at once, or it would still show in the next effect's pictures and count as a
        // difference from `plain`.
        destroyNow(effect);
    }
}

TEST_F(EffectsPictureTest, LinesAndPaintShowTheirColours) {
    spawn(R"(
children:
  Line:
    components: [{LineRenderer: {positions: [[-2, 8, 0], [0, 9, 0], [2, 8, 0]], width: 0.5, color: "#00ff00"}}]
  Board:
    position: [0, 3.5, -4]
    scale: 2
    components: [{MeshRenderer: {mesh: primitives/quad, material: {lit: false, color: "#0000ff"}}}, {PaintableSurface: {}}]
  Eye: {position: [0, 4, -9]}
  Brush: {position: [0, 4, -5], components: [{HitThroughPainter: {pointA: ../Eye}}]}
)");
    step();
    const Bitmap shown = screenshot();
    keepPicture(shown, "line_and_paint");
    const auto colorAt = [&](Vec3 point) {
        const Vec3 pixel = Camera::main()->worldToScreenPoint(point);
        return shown.pixel(int(pixel.x), int(pixel.y));
    };
    EXPECT_THAT(colorAt({1, 8.5f, 0}), LooksLike(Color::GREEN));
    // The line from the eye through the brush runs level at y = 4 and meets the board there. One
    // unit lower the board keeps its own blue.
    EXPECT_THAT(colorAt({0, 4, -4}), LooksLike(Color::RED));
    EXPECT_THAT(colorAt({0, 3, -4}), LooksLike(Color::BLUE));
}

}  // namespace
}  // namespace engine
