/*
 * Draws small scenes and checks single pixels of the resulting pictures. The fixture spawns an
 * orthographic camera; tests add shapes written as template text, take a screenshot, then often
 * change the camera, card or material in place and take another. Pixel rows count upwards, like
 * world y, so expected positions follow from the scale of ten pixels a unit unless a test changes
 * the view.
 */
#include "engine/render/camera.h"
#include "engine/render/gl/context.h"
#include "engine/render/light.h"
#include "engine/render/renderer.h"
#include "support/drawing_test.h"

namespace engine {
namespace {

/// Its camera looks along +z at a black backdrop; a unit is ten pixels, and the origin is pixel (50, 50).
class GraphicsTest : public DrawingTest {
protected:
    GraphicsTest() { addCamera(); }

    // Separate from the constructor because a test that restarts its run has to spawn the camera
    // again.
    void addCamera() {
        camera = spawn<Camera>(R"({position: [0, 0, -10], components: [
            Camera: {orthographic: true, clearMode: SolidColor, backgroundColor: "#000000"}]})");
    }

    Ref<MeshRenderer> addShape(const std::string& primitive, Vec3 position, float scale, const std::string& material) {
        // Doubled braces come out as single ones, so `color: '#ff0000'` ends up as `material:
        // {color: '#ff0000'}`; callers pass the entries without braces.
        auto shape = spawn<MeshRenderer>(
            formatText("components: [MeshRenderer: {{mesh: primitives/{}, material: {{{}}}}}]", primitive, material));
        shape->transform().setPosition(position);
        shape->transform().setLocalScale(Vec3(scale));
        return shape;
    }

    // Four units are forty pixels, so a card at the origin covers pixels 30 to 70 both ways.
    Ref<MeshRenderer> addCard(Vec3 position, const std::string& material) {
        return addShape("quad", position, 4, "lit: false, " + material);
    }

    static Color center() { return screenshot().pixel(50, 50); }

    Ref<Camera> camera;
};

TEST_F(GraphicsTest, ThingsAppearWhereThePerspectiveCameraProjectsThemAtAnyScreenSize) {
    camera->orthographic = false;
    addShape("sphere", {2, 3, 0}, 0.6f, "lit: false, color: '#ff0000'");
    for (const glm::ivec2& size : {glm::ivec2(108, 192), glm::ivec2(128, 72)}) {
        const Bitmap picture = service<Graphics>().screenshot(size.x, size.y);
        // At distance 10, half of a 60 degree view is 10 * tan(30°) = 5.77 units. At 108 x 192 a
        // unit is 96 / 5.77 = 16.6 pixels, which puts the sphere at (87, 145). Both axes scale
        // with the height.
        const glm::ivec2 spot = Vec2(size) / 2.f + Vec2(2, 3) * (size.y / 2.f / (10 * std::tan(PI / 6)));
        EXPECT_THAT(picture.pixel(spot.x, spot.y), LooksLike(Color::RED));
        EXPECT_THAT(picture.pixel(size.x - spot.x, spot.y), LooksLike(Color::BLACK));
    }
    EXPECT_EQ(screenSize(), Vec2(SCREEN_SIDE));
}

TEST_F(GraphicsTest, APictureFileIsUprightOnAQuadAndScrollsWithItsOffset) {
    writeContent("corner.svg", R"(<svg width="16" height="16"><rect width="16" height="16" fill="#00f"/>
                                  <rect width="8" height="8" fill="#f00"/></svg>)");
    const auto card = addCard({}, "texture: corner");
    EXPECT_THAT(screenshot().pixel(40, 60), LooksLike(Color::RED));
    EXPECT_THAT(screenshot().pixel(40, 40), LooksLike(Color::BLUE));
    // Pixel 60 moves from u = 0.75 to 0.25, the red half; pixel 40 moves from 0.25 to -0.25, which
    // wraps round to 0.75, the blue half.
    card->material()->offset = {-0.5f, 0};
    EXPECT_THAT(screenshot().pixel(40, 60), LooksLike(Color::BLUE));
    EXPECT_THAT(screenshot().pixel(60, 60), LooksLike(Color::RED));
}

TEST_F(GraphicsTest, BlendModesAndQueuesDecideWhatShowsOfARedCardBeforeABlueOne) {
    // Alpha 0x40 is about 0.25. Fade gives 0.25 red + 0.75 blue, Transparent full red + 0.75 blue,
    // Additive 0.25 red + full blue. Mask leaves depth but no colour, so at queue 1999, ahead of
    // the blue card, it hides that card and the backdrop shows.
    const std::pair<const char*, Color> cases[] = {
        {"blend: Opaque", Color::RED},
        {"blend: Cutout", Color::BLUE},
        {"blend: Fade", {0.25f, 0, 0.75f}},
        {"blend: Transparent", {1, 0, 0.75f}},
        {"blend: Additive", {0.25f, 0, 1}},
        {"blend: Mask", Color::BLUE},
        {"blend: Mask, renderQueue: 1999", Color::BLACK},
        {"depthWrite: false, renderQueue: 1999", Color::BLUE},
        {"emission: '#00ff00'", {1, 1, 0}},
    };
    addCard({0, 0, 1}, "color: '#0000ff'");
    for (const auto& [material, expected] : cases) {
        const auto card = addCard({}, formatText("color: '#ff000040', {}", material));
        EXPECT_THAT(center(), LooksLike(expected)) << material;
        // Otherwise this card would still lie in the same place during the next case.
        card->setEnabled(false);
    }
}

TEST_F(GraphicsTest, FadingSurfacesAreDrawnFromTheBack) {
    // Added out of depth order, so the result depends on sorting: blue leaves 0.5, green over it
    // gives (0, 0.5, 0.25), red over that (0.5, 0.25, 0.125).
    addCard({0, 0, 0}, "color: '#ff000080', blend: Fade");
    addCard({0, 0, 2}, "color: '#0000ff80', blend: Fade");
    addCard({0, 0, 1}, "color: '#00ff0080', blend: Fade");
    EXPECT_THAT(center(), LooksLike({0.5f, 0.25f, 0.125f}));
}

TEST_F(GraphicsTest, OnlyFrontsAreDrawnEvenOfMirroredObjects) {
    const auto card = addCard({}, "color: '#ff0000'");
    // A negative scale on one axis reverses the winding of the triangles, so culling must swap
    // sides or the front would vanish.
    card->transform().setLocalScale({-4, 4, 4});
    EXPECT_THAT(center(), LooksLike(Color::RED));
    card->transform().setEulerAngles({0, 180, 0});
    EXPECT_THAT(center(), LooksLike(Color::BLACK));
    card->material()->doubleSided = true;
    EXPECT_THAT(center(), LooksLike(Color::RED));
}

TEST_F(GraphicsTest, SlantedEdgesAreSmooth) {
    addCard({}, "color: '#ffffff'")->transform().setEulerAngles({0, 0, 10});
    const Bitmap picture = screenshot();
    int partlyCovered = 0;
    // The top edge climbs tan(10°) = 0.18 rows a column, so it takes almost six columns to cross
    // row 70. Values between 0.1 and 0.9 count as partly covered.
    for (int x = 35; x < 65; ++x) partlyCovered += std::abs(picture.pixel(x, 70).r - 0.5f) < 0.4f;
    EXPECT_GE(partlyCovered, 3);
}

TEST_F(GraphicsTest, SmoothingLeavesEvenColoursExactlyAsTheyAre) {
    addCard({}, "color: '#ffffff'")->transform().setEulerAngles({0, 0, 10});
    const Bitmap picture = screenshot();
    EXPECT_THAT(picture.pixel(50, 50), LooksLike(Color::WHITE, 0.001f));
    EXPECT_THAT(picture.pixel(50, 82), LooksLike(Color::BLACK, 0.001f)) << "ten pixels beyond the card's edge";
}

TEST_F(GraphicsTest, EveryTriangleOfABigShotShowsAndHidesWhatIsBehindIt) {
    // Front to back, the spheres come before the card, many thousand triangles before it.
    for (int x = -4; x <= 4; x += 2) {
        // Centres fall on pixels 10, 30 and so on to 90, with a radius of 7.5 pixels; (20, 20) is
        // 14 pixels from the nearest, in a gap.
        for (int y = -4; y <= 4; y += 2) addShape("sphere", Vec3(x, y, 0), 1.5f, "lit: false, color: '#ff0000'");
    }
    addShape("quad", {0, 0, 2}, 10, "lit: false, color: '#0000ff'");
    const Bitmap picture = screenshot();
    EXPECT_GT(service<Graphics>().statistics().triangles, 20000);
    for (int x = 10; x <= 90; x += 20) {
        for (int y = 10; y <= 90; y += 20) EXPECT_THAT(picture.pixel(x, y), LooksLike(Color::RED)) << x << ", " << y;
    }
    EXPECT_THAT(picture.pixel(20, 20), LooksLike(Color::BLUE));
}

TEST_F(GraphicsTest, AShadowFallsAwayFromTheSunWithASoftEdgeEvenFromOutOfView) {
    // A unit is now twenty pixels and the view ends at x = -2.5, which leaves the ball outside.
    // Light at 45 degrees moves as far along x as along z, so the shadow lands at x = -4 + 5 = 1,
    // pixel 70.
    camera->orthographicSize = 2.5f;
    spawn("{rotation: [0, 45, 0], components: [Light: {type: Directional}]}");
    addShape("quad", {}, 8, "color: '#ffffff', gloss: 0");
    const auto ball = addShape("sphere", {-4, 0, -5}, 1.5f, "color: '#ff0000'");
    const Bitmap picture = screenshot();
    const float lit = picture.pixel(30, 50).g, shaded = picture.pixel(70, 50).g;
    EXPECT_LT(shaded, lit - 0.1f);
    int penumbra = 0;
    for (int x = 30; x < 70; ++x)
        penumbra += clamp(picture.pixel(x, 50).g, shaded + 0.01f, lit - 0.01f) == picture.pixel(x, 50).g;
    EXPECT_GE(penumbra, 3);

    ball->castShadows = false;
    EXPECT_NEAR(screenshot().pixel(70, 50).g, lit, 0.01f);
}

TEST_F(GraphicsTest, LampsLightOnlyWithinTheirRangeAndCone) {
    spawn("components: [AmbientLight: {sky: '#000000', ground: '#000000'}, Light: {type: Directional, intensity: 0}]");
    addShape("quad", {}, 10, "color: '#ffffff'");
    const auto lamp = spawn<Light>("{position: [0, 0, -2], components: [Light: {color: '#00ff00', range: 4}]}");
    // The lamp is 2 units before the card. Pixel 65 is 1.5 units aside, so 2.5 away and in range;
    // pixel 90 is 4 aside, so 4.5 away and beyond it.
    EXPECT_GT(screenshot().pixel(65, 50).g, 0.05f);
    EXPECT_THAT(screenshot().pixel(90, 50), LooksLike(Color::BLACK));
    lamp->type = LightType::Spot;
    EXPECT_GT(center().g, 0.1f);
    // Still in range, but atan(1.5 / 2) = 37 degrees off the lamp's axis.
    EXPECT_THAT(screenshot().pixel(65, 50), LooksLike(Color::BLACK));
}

TEST_F(GraphicsTest, ALaterCameraDrawsItsOwnLayersOverTheFirst) {
    addCard({}, "color: '#ff0000'");
    addCard({2, 0, 5}, "color: '#00ff00'")->object().layer = 5;
    camera->cullingMask = LayerMask::only(0);
    EXPECT_THAT(screenshot().pixel(80, 50), LooksLike(Color::BLACK));
    camera->order = -1;
    const auto overlay = instantiate(camera);
    overlay->order = 0;
    overlay->cullingMask = LayerMask::only(5);
    // Keeps the first camera's colours but not its depths; with them, the red card at z = 0 would
    // hide the green one at z = 5 where they overlap.
    overlay->clearMode = ClearMode::DepthOnly;
    EXPECT_THAT(screenshot().pixel(40, 50), LooksLike(Color::RED));
    EXPECT_THAT(screenshot().pixel(60, 50), LooksLike(Color::GREEN));
    // A backdrop, two shadows, two cards, and where edges are smoothed by filtering, the filter.
    EXPECT_EQ(service<Graphics>().statistics().drawCalls, 5 + int(gl::Context::drawsInSoftware()));
}

TEST_F(GraphicsTest, ARenderTextureKeepsItsTransparentBackgroundAndCanBeShown) {
    addCard({0, 3, 0}, "color: '#ff0000'");
    camera->backgroundColor = Color::CLEAR;
    // Ten units on 20 rows make two pixels a unit, so the card fills columns 16 to 24 and rows 12
    // to 20.
    const auto target = createAsset<RenderTexture>(40, 20);
    camera->renderTo(*target);
    EXPECT_THAT(target->read().pixel(20, 16), LooksLike(Color::RED));
    EXPECT_THAT(target->read().pixel(20, 4), LooksLike(Color::CLEAR));
    EXPECT_THAT(target->read().pixel(26, 16), LooksLike(Color::CLEAR));

    addCard({0, -3, 0}, "color: '#ffffff'")->material()->texture = target;
    // The second card fills rows 0 to 40, so row 32 is v = 0.8, which is row 16 of the target.
    EXPECT_THAT(screenshot().pixel(50, 32), LooksLike(Color::RED));
}

TEST_F(GraphicsTest, BlurSpreadsEdgesByItsAmount) {
    addCard({}, "color: '#ffffff'");
    const auto blur = camera->object().add<CameraBlur>();
    EXPECT_GT(screenshot().pixel(71, 50).r, 0.1f);
    EXPECT_THAT(center(), LooksLike(Color::WHITE));
    blur->amount = 0;
    EXPECT_THAT(screenshot().pixel(71, 50), LooksLike(Color::BLACK));
}

TEST_F(GraphicsTest, EditsToAMeshShowAndAFaultyOneIsReportedOnce) {
    const auto card = addCard({}, "color: '#ffffff'");
    const Ref<Mesh> mesh = card->ownMesh();
    EXPECT_THAT(center(), LooksLike(Color::WHITE));
    mesh->colors = {Color::RED, Color::BLUE, Color::RED, Color::BLUE};
    mesh->changed();
    // Vertices 0 and 2 are the top corners, so the top edge blends red with red.
    EXPECT_THAT(screenshot().pixel(50, 69), LooksLike(Color::RED));
    EXPECT_TRUE(require<Mesh>("primitives/quad")->colors.empty());

    expectError("uses vertex 9");
    // A quad has four vertices, so index 9 points past them. Two pictures follow, yet the log may
    // hold one report.
    mesh->subMeshes[0][0] = 9;
    mesh->changed();
    screenshot();
    EXPECT_THAT(center(), LooksLike(Color::BLACK));
    EXPECT_EQ(timesLogged("uses vertex 9"), 1);
}

TEST_F(GraphicsTest, AMeshThatOutlivesItsRunDrawsInTheNext) {
    const std::unique_ptr<Mesh> mesh = require<Mesh>("primitives/quad")->copy();
    for (int runs = 0; runs < 3; ++runs) {
        // The test owns the mesh, so it lives on while each restart ends the run that drew it.
        addCard({}, "color: '#ff0000'")->mesh = *mesh;
        EXPECT_THAT(center(), LooksLike(Color::RED));
        restart();
        addCamera();
    }
}

}  // namespace
}  // namespace engine
