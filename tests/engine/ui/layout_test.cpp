/*
 * Checks the numbers that layout and text measuring produce, without looking at a picture.
 * Rectangles are set up in canvas units and their transforms are read back in screen pixels; at
 * the usual 540 by 960 screen one pixel is two units. The later tests measure text, convert UTF-8
 * and load damaged art and fonts.
 */
#include "engine/ui/layout_group.h"
#include "engine/ui/text.h"
#include "engine/ui/widget_tweens.h"
#include "support/scene_test.h"

namespace engine {
namespace {

class WidgetLayout : public SceneTest {
protected:
    Ref<RectTransform> spawnRect(const std::string& fields) {
        spawn("{base: ui/canvas, children: {Box: {components: [RectTransform: " + fields + "]}}}");
        return at<RectTransform>("Box");
    }
};

auto IsAt(float x, float y) {
    return IsNear({x, y, 0}, 0.01f);
}

TEST_F(WidgetLayout, AnchorsFollowTheWindowUpToThePillarBoxes) {
    const auto corner = spawnRect("{anchor: TopRight, position: [-100, -200]}");
    const auto window = spawnRect("{anchor: Window}");
    // At 1280 by 720 the scale is 720 / 1920 = 0.375, so the offset of 100 units is 37.5 pixels
    // and the corner it starts from is at x = 910. The canvas is thus a column 540 pixels wide in
    // the middle, while the Window anchor still reaches the real edge at 1280.
    const struct {
        Vec2 screen, corner;
    } cases[] = {{{540, 960}, {490, 860}}, {{1080, 2400}, {980, 2200}}, {{1280, 720}, {872.5f, 645}}};
    for (const auto& [screen, expected] : cases) {
        run->config.screenSize = screen;
        step();
        EXPECT_THAT(corner->transform().position(), IsAt(expected.x, expected.y));
        EXPECT_THAT(window->transform().transformPoint(Vec3(window->rect().max(), 0)), IsAt(screen.x, screen.y));
    }
}

TEST_F(WidgetLayout, TransformAndAnchoredPositionMoveEachOther) {
    const auto box = spawnRect("{anchor: BottomLeft, position: [100, 100]}");
    box->transform().setPosition({200, 300, 0});
    EXPECT_EQ(box->anchoredPosition(), Vec2(400, 600));
    tween::anchoredY(box, 40, 0.5f);
    // Longer than the tween's 0.5 seconds, so it has arrived: 40 units are 20 pixels, and x has
    // stayed at 200.
    advance(0.6f);
    EXPECT_THAT(box->transform().position(), IsAt(200, 20));
}

TEST_F(WidgetLayout, ACopyKeepsItsAnchoredPositionUnlessGivenAPose) {
    const auto parent = spawnRect("{size: [400, 400]}");
    const auto source = parseTemplate("components: [RectTransform: {anchor: Top, position: [0, -20]}]");
    // The parent's top edge is at 480 + 100 = 580 pixels, and 20 units below it is 570.
    EXPECT_THAT(instantiate(source, parent->transform())->transform().position(), IsAt(270, 570));

    const auto posed = instantiate(source, {270, 480, 0}, {}, parent->transform())->get<RectTransform>();
    EXPECT_EQ(posed->anchoredPosition(), Vec2(0, -200));
    // The new parent's top is at 960 pixels and the box stays at 480, so the same place is now 960
    // units below the anchor.
    posed->transform().setParent(parent->transform().parent());
    EXPECT_EQ(posed->anchoredPosition(), Vec2(0, -960));
}

TEST_F(WidgetLayout, MovingOneEdgeLeavesTheOther) {
    const auto bar = spawnRect("{anchor: FillX, size: [-80, 50]}");
    // A size of -80 on a stretched axis means 40 units of inset on either side. The right edge
    // moves to 1080 - 540 = 540 and the left stays at 40, which leaves a width of 500.
    bar->setOffsetMax({-540, 25});
    EXPECT_EQ(bar->offsetMin(), Vec2(40, -25));
    EXPECT_EQ(bar->size(), Vec2(500, 50));
}

TEST_F(WidgetLayout, GroupsLineUpTheirActiveChildren) {
    const auto group = spawn<LayoutGroup>(R"(
components: [RectTransform: {size: 500}, LayoutGroup: {spacing: 10, padding: {left: 5, top: 7}, align: TopLeft}]
children:
  A: {components: [RectTransform: {size: [100, 50]}]}
  Hidden: {active: false, components: [RectTransform: {size: 99}]}
  B: {components: [RectTransform: {size: [100, 50]}]}
  C: {components: [RectTransform: {size: [100, 50]}]})");
    using enum LayoutGroup::Flow;
    // C is third, as Hidden takes no room. In a row it starts at 5 + 2 * 110 = 225; in a column it
    // ends at 7 + 2 * 60 + 50 = 177; in the grid it opens the second row, ending at 7 + 60 + 50 =
    // 117. No frame is stepped before the reading, so a new flow has to count at once.
    for (const auto& [flow, corner] : {std::pair(Row, Vec2(225, -57)), {Column, {5, -177}}, {Grid, {5, -117}}}) {
        group->flow = flow;
        EXPECT_EQ(at<RectTransform>("C")->offsetMin(), corner);
    }
    // The flow is still Grid from the last round, so the height becomes 117 while the width stays
    // as given.
    group->fitsContent = true;
    EXPECT_EQ(group->rectTransform().size(), Vec2(500, 117));
}

TEST_F(WidgetLayout, TextIsMeasuredAndFittedWithoutDrawing) {
    const auto label =
        spawn<Text>("components: [RectTransform: {size: [300, 100]}, Text: {fontSize: 80, bestFit: true}]");
    const auto widthOf = [&](const std::string& text) {
        label->text = text;
        return label->preferredWidth();
    };
    EXPECT_EQ(widthOf("Hi\nHello there"), widthOf("Hello there"));
    EXPECT_LT(widthOf("AV"), widthOf("A") + widthOf("V") - 1);
    // A thumb with a skin tone and a flag made of two letters are two code points each, but must
    // measure as a single emoji.
    EXPECT_EQ(widthOf("👍🏽"), widthOf("🇫🇷"));
    EXPECT_EQ(label->fittedFontSize(), 80);

    label->text = "Congratulations";
    label->fontSize = label->fittedFontSize();
    EXPECT_NEAR(label->preferredWidth(), 290, 10);
}

TEST(Utf8, UpperCasesAnyAlphabetAndSurvivesDamage) {
    EXPECT_EQ(toUpper("très ёж 🎉"), "TRÈS ЁЖ 🎉");
    // The cut-off three-byte sequence gives one replacement character without swallowing the z,
    // and the overlong zero gives another.
    EXPECT_EQ(decodeUtf8("\xe2\x82z\xc0\x80"), U"\ufffdz\ufffd");
    EXPECT_EQ(utf16Length("é🎉"), 3);
}

TEST_F(WidgetLayout, ArtWhoseRootClosesItselfIsWholeAndTakesItsSize) {
    writeContent("dot.svg", R"(<svg width='6' height="4"/>)");
    EXPECT_EQ(load<Sprite>("dot")->size(), Vec2(6, 4));
}

TEST_F(WidgetLayout, DamagedArtAndFontsAreErrorsThatNameTheFile) {
    writeContent("torn.svg", "<svg width=\"4\" height=\"4\"><rect");
    expectError("torn.svg");
    EXPECT_FALSE(load<Sprite>("torn"));

    writeContent("torn.ttf", "no font");
    expectError("torn.ttf");
    const auto label = spawn<Text>("components: [Text: {text: Hi, font: {file: torn.ttf}}]");
    // The width is asked for twice, so that a second attempt at the broken font would show up as a
    // second log entry.
    EXPECT_EQ(label->preferredWidth() + label->preferredWidth(), 0);
    EXPECT_EQ(timesLogged("torn.ttf"), 1);
}

}  // namespace
}  // namespace engine
