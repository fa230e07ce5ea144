/*
 * Spawns the showcase scenes and checks chosen points, the number of draw calls and blend shapes
 * set by name. Pictures are also kept under a name that tells their size or scene.
 */
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "support/drawing_test.h"

namespace engine {
namespace {

// Projects through the main camera, so `picture` must have the size of the current screen; the
// caller sets that size before its screenshot.
Color seenAt(const Bitmap& picture, Vec3 point) {
    const Vec3 pixel = Camera::main()->worldToScreenPoint(point);
    return picture.pixel(int(pixel.x), int(pixel.y));
}

TEST_F(DrawingTest, TheShowcaseLooksRightOnEveryScreen) {
    spawn("base: render/showcase");
    advance(1);
    const Vec3 chest = at<Transform>("Hero//mixamorig:Spine2")->position();
    const Color grass = *Color::fromHex("#b9e8a2");
    for (const Vec2& size : {Vec2(540, 960), Vec2(1080, 1920), Vec2(1280, 720)}) {
        run->config.screenSize = size;
        const Bitmap picture = screenshot();
        keepPicture(picture, formatText("showcase_{}x{}", size.x, size.y));
        // The last row is the top one, so this is the upper left corner, where only the background
        // shows.
        EXPECT_THAT(picture.pixel(0, picture.height() - 1), LooksLike(Camera::main()->backgroundColor));
        EXPECT_THAT(seenAt(picture, chest), LooksLike(*Color::fromHex("#ff6f91"), 0.15f));
        EXPECT_THAT(seenAt(picture, {-1, 0, -3}), LooksLike(grass, 0.08f));
        EXPECT_LT(seenAt(picture, {1.9f, 0, 2.6f}).g, grass.g - 0.1f) << "the hero's shadow";
    }
}

TEST_F(DrawingTest, AFullSceneWithWidgetsTakesFewDrawCalls) {
    spawn("base: render/showcase_with_widgets");
    step();
    keepPicture(service<Graphics>().screenshot(540, 960), "showcase_with_widgets");
    EXPECT_LE(service<Graphics>().statistics().drawCalls, 100);
}

TEST_F(DrawingTest, ATemplateSetsBlendShapesByName) {
    spawn("base: render/showcase");
    const auto body = at<SkinnedMeshRenderer>("Hero/Body");
    EXPECT_EQ(body->blendShapeWeight(body->mesh->blendShapeIndex("Brows_Pos")), 60);
    // `Grin` is no shape of this model; the error has to name shapes that exist, such as
    // Smile_Pos.
    const std::string misspelt =
        "{base: models/man, children: {Body: {components: [SkinnedMeshRenderer: {blendShapes: {Grin: 1}}]}}}";
    EXPECT_THAT([&] { parseTemplate(misspelt); }, testing::ThrowsMessage<Error>(testing::HasSubstr("Smile_Pos")));
}

}  // namespace
}  // namespace engine
