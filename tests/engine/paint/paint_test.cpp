/*
 * Shoots paint along a ray onto a board and counts the pixels that changed. The fixture aims from
 * Eye through Brush at a board of 10 by 10 units with 100 by 100 pixels, so a unit is ten pixels.
 * Each test moves or resizes the brush, steps, and compares the count or ratio with the area it
 * should cover.
 */
#include "engine/paint/painter.h"
#include "support/scene_test.h"

namespace engine {
namespace {

class PaintTest : public SceneTest {
protected:
    // The template file must be written before the scene that names it is spawned. From (0, 0,
    // -10) through (-1.5, 1, -5) the ray meets the board's plane at (-3, 2).
    PaintTest() {
        writeContent("board.yaml", R"(
scale: 10
components:
  - MeshRenderer: {mesh: primitives/quad, color: "#0000ff"}
  - PaintableSurface: {resolution: 100}
  - PaintChangeCounter: {}
)");
        painter = spawn<HitThroughPainter>(R"(
children:
  Behind: {template: board, position: [0, 0, 1]}
  Board: {template: board}
  Eye: {position: [0, 0, -10]}
  Brush:
    position: [-1.5, 1, -5]
    components: [{HitThroughPainter: {pointA: ../Eye, brush: {radius: 1, hardness: 1}}}]
)");
        counter = at<PaintChangeCounter>("Board");
    }

    Ref<HitThroughPainter> painter;
    Ref<PaintChangeCounter> counter;
};

TEST_F(PaintTest, PaintLandsWhereTheRayMeetsTheNearestSurface) {
    EXPECT_EQ(counter->count(), 0);
    step(3);
    // A radius of one unit is ten pixels, hence PI * 100. Three frames of painting the same spot
    // must not count it three times.
    EXPECT_NEAR(counter->count(), PI * 100, 10);
    EXPECT_EQ(at<PaintChangeCounter>("Behind")->count(), 0);
    const Bitmap& picture = at<MeshRenderer>("Board")->materials[0]->texture->bitmap;
    // The hit at (-3, 2) is pixel ((-3 + 5) * 10, (2 + 5) * 10). The mirrored pixel below stays
    // blue, which proves the picture is not upside down.
    EXPECT_EQ(picture.pixel(20, 70), Color::RED);
    EXPECT_EQ(picture.pixel(20, 30), Color::BLUE);
}

TEST_F(PaintTest, AStrokeIsUnbrokenUntilTheBrushIsLifted) {
    step();
    painter->transform().translate({3, 0, 0});
    step();
    // Moving the brush by 3 moves the hit by 6, since the board is twice as far from the eye. The
    // stroke is a strip of 6 by 2 plus two half discs.
    EXPECT_NEAR(counter->ratio(), (PI + 12) / 100, 0.002f);

    // Off and on again without a frame between is enough to lift the brush, so a separate disc is
    // added and no strip.
    painter->setEnabled(false);
    painter->transform().translate({0, -2.5f, 0});
    painter->setEnabled(true);
    step();
    EXPECT_NEAR(counter->ratio(), (2 * PI + 12) / 100, 0.003f);
}

TEST_F(PaintTest, TheRatioRunsFromNothingToTheWholeSurface) {
    painter->brush.radius = 20;
    step();
    EXPECT_EQ(counter->count(), 100 * 100);
    EXPECT_EQ(counter->ratio(), 1);

    at<PaintableSurface>("Board")->clear();
    painter->transform().setPosition({0, 0, -20});
    step();
    EXPECT_EQ(counter->ratio(), 0) << "the ray points away";
}

TEST_F(PaintTest, ASurfaceWithoutAMeshSaysSoAndCountsNothing) {
    expectError("needs a mesh with texture coordinates");
    // Without a mesh there are no pixels to divide by, yet the ratio has to be 0.
    const auto bare = spawn<PaintChangeCounter>("components: [{PaintableSurface: {}}, {PaintChangeCounter: {}}]");
    step();
    EXPECT_EQ(bare->ratio(), 0);
}

}  // namespace
}  // namespace engine
