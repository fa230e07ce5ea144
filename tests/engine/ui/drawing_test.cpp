/*
 * Builds small widget trees, takes a screenshot and compares the colour of chosen pixels with what
 * the settings call for. A test calls show(), which replaces the previous tree and stores a fresh
 * picture, then seenAt(), which reads that stored picture. Many points come in pairs on either
 * side of an expected edge, so a shifted edge gives one of them the wrong colour.
 */
#include "engine/render/graphics.h"
#include "engine/ui/image.h"
#include "support/scene_test.h"

namespace engine {
namespace {

class WidgetDrawing : public SceneTest {
protected:
    /// One widget, 400 units square, in the middle of a white canvas.
    void show(const std::string& components, const std::string& children = "{}") {
        // The old tree goes first, or it would still be in the scene when the new one is
        // photographed.
        destroyNow(screen);
        screen = spawn("{components: [Canvas, Image], children: {Box: {components: [RectTransform: {size: 400}, " +
                       components + "], children: " + children + "}}}");
        step();
        picture = service<Graphics>().screenshot();
    }

    /// In canvas units from the middle.
    Color seenAt(Vec2 point) const { return picture.pixel(270 + int(point.x / 2), 480 + int(point.y / 2)); }

    Ref<Object> screen;
    Bitmap picture;
};

TEST_F(WidgetDrawing, ImagesCoverWhatTheirSettingsSay) {
    writeContent("flag.svg", R"(<svg width="8" height="4"><rect width="4" height="2" fill="#f00"/></svg>)");
    // The widget spans -200 to 200, so a fill of 0.25 ends at -100, between -110 and -90. A radial
    // fill runs clockwise from the top: 0.125 is 45 degrees, {90, 110} lies at 39 and {110, 90} at
    // 51. The flag is twice as wide as tall, so with its aspect kept it covers only y from -100 to
    // 100.
    const struct {
        std::string components;
        Vec2 covered, bare;
    } cases[] = {
        {"Image: flag", {-150, 150}, {-150, -150}},
        {"TextureImage: flag", {-100, 100}, {100, 100}},
        {"Image: {sprite: flag, preserveAspect: true}", {-150, 50}, {-150, 150}},
        {"Image: {color: '#ff0000', fillAmount: 0.25}", {-110, 0}, {-90, 0}},
        {"Image: {color: '#ff0000', fill: Vertical, fillAmount: 0.25}", {0, -110}, {0, -90}},
        {"Image: {color: '#ff0000', fill: Radial, fillAmount: 0.125}", {90, 110}, {110, 90}},
        {"Image: {color: '#ff0000', fill: Radial, fillAmount: 0.625}", {-90, -110}, {-110, -90}},
        {"Image: {sprite: ui/art/rounded, material: {color: '#ff0000'}}", {180, 180}, {196, 196}},
        {"Image, Outline: {color: '#ff0000', distance: [20, -20]}", {210, 0}, {190, 0}},
        {"Image, Shadow: {color: '#ff0000', distance: [0, -20]}", {0, -210}, {0, 210}},
    };
    for (const auto& [components, covered, bare] : cases) {
        show(components);
        EXPECT_EQ(seenAt(covered), Color::RED) << components;
        EXPECT_EQ(seenAt(bare), Color::WHITE) << components;
    }
}

TEST_F(WidgetDrawing, AMaskShowsChildrenInsideItOrInvertedOutside) {
    for (const bool inverted : {false, true}) {
        show("Image: {sprite: ui/art/circle, color: '#0000ff'}, Mask: {showGraphic: false}",
             std::string(
                 "{Cover: {components: [RectTransform: {anchor: Window}, Image: {color: '#ff0000', invertMask: ") +
                 (inverted ? "true" : "false") + "}]}}");
        // The circle's radius is 200: {100, 100} is 141 from the middle, {180, 180} is 255 away
        // yet still within the square.
        EXPECT_EQ(seenAt({100, 100}), inverted ? Color::WHITE : Color::RED);
        EXPECT_EQ(seenAt({180, 180}), inverted ? Color::RED : Color::WHITE);
    }
}

TEST_F(WidgetDrawing, LaterSiblingsAreInFrontAndAlphaIsNotInherited) {
    show("Image: {color: clear}",
         "{A: {components: [Image: {color: '#ff0000'}]}, B: {components: [Image: {color: '#0000ff80'}]}}");
    // Alpha 0x80 is about a half, so blue over opaque red leaves half of each, unfaded by the
    // parent's zero alpha.
    EXPECT_THAT(Vec3(seenAt({0, 0}).toVec4()), IsNear({0.5f, 0, 0.5f}, 0.01f));
}

TEST_F(WidgetDrawing, LettersTakeTheTextsColoursAndEmojiKeepTheirOwn) {
    show("Text: {text: I, fontSize: 300, color: '#ff0000'}, Outline: {color: '#0000ff', distance: 20}");
    EXPECT_EQ(seenAt({0, 90}), Color::RED);
    EXPECT_EQ(seenAt({0, -90}), Color::RED);
    EXPECT_EQ(seenAt({30, 0}), Color::BLUE);
    EXPECT_EQ(seenAt({50, 0}), Color::WHITE);

    show("Text: {text: 💚, fontSize: 300, color: '#ff0000'}");
    EXPECT_GT(seenAt({0, 0}).g, seenAt({0, 0}).r + 0.1f);
}

TEST_F(WidgetDrawing, TheWholeKitIsAFewDrawCallsAndFillsAWideWindow) {
    spawn("base: ui/gallery");
    step();
    const Bitmap wide = service<Graphics>().screenshot(1280, 720);
    // Row 719 is the top one, as y counts upwards.
    EXPECT_THAT(Vec3(wide.pixel(0, 719).toVec4()), IsNear({0.5f, 0.82f, 1}, 0.02f));
    EXPECT_LE(service<Graphics>().statistics().drawCalls, 10);
}

}  // namespace
}  // namespace engine
