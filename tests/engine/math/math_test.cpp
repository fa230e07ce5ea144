/*
 * Checks the math helpers and the text formatter through plain calls, without a scene. Known
 * directions and closed formulas give exact answers, and rotations and colors are converted there
 * and back to show that nothing is lost.
 */
#include "support/scene_test.h"

namespace engine {
namespace {

TEST(Math, RotationsAreLeftHandedAndReadBack) {
    EXPECT_THAT(euler(0, 90, 0) * FORWARD, IsNear(RIGHT));
    EXPECT_THAT(euler(90, 0, 0) * FORWARD, IsNear(-UP));
    // RIGHT goes to UP by the turn about z, to FORWARD by the one about x and back to RIGHT by the
    // one about y. This pins down the order z, x, y.
    EXPECT_THAT(euler(90, 90, 90) * RIGHT, IsNear(RIGHT));
    EXPECT_THAT(toEuler(euler(-10, -20, 30)), IsNear({350, 340, 30}));

    Random random(3);
    for (int i = 0; i < 500; ++i) {
        // Every tenth round looks straight up or down, where many angle triples mean the same
        // rotation. That is why rotations are compared below, not angles.
        const Quat rotation = i % 10 ? random.rotation() : euler(i % 20 ? 90 : -90, i, 2 * i);
        EXPECT_LT(angleBetween(euler(toEuler(rotation)), rotation), 0.1f);
        EXPECT_LT(angleBetween(lookRotation(rotation * FORWARD, rotation * UP), rotation), 0.01f);
    }
}

TEST(Math, DegenerateInputGivesTameResults) {
    EXPECT_EQ(normalized(Vec3()), Vec3());
    EXPECT_EQ(lookRotation({}), Quat());
    EXPECT_THAT(lookRotation(UP) * FORWARD, IsNear(UP));
    // Opposite directions have no unique axis between them, so a cross product alone would fail
    // here.
    EXPECT_THAT(fromToRotation(UP, -UP) * UP, IsNear(-UP));
    EXPECT_FALSE(Plane().raycast({UP, FORWARD}));
    EXPECT_FALSE(Plane().raycast({UP, UP}));
    EXPECT_EQ(Random().range(4, 4), 4);
    EXPECT_EQ(roundToInt(NAN), 0);
}

TEST(Math, SmoothDampClosesAKnownFractionAndNeverOvershoots) {
    float velocity = 0;
    const float x = 2 * 0.02f / 0.19f;
    // Here x is about 0.21, so one step from rest covers about 0.019 of the way. The polynomial
    // stands in for exp(x).
    EXPECT_NEAR(smoothDamp(0, 1, velocity, 0.19f, 0.02f), 1 - (1 + x) / (1 + x + 0.48f * x * x + 0.235f * x * x * x),
                1e-6);
    // At this speed the same formula would land near 8.2; the result has to stop at the target.
    velocity = 100;
    EXPECT_EQ(smoothDamp(0, 1, velocity, 1, 0.1f), 1);
}

TEST(Math, ColorsSurviveHueSaturationAndValue) {
    // Gray has no hue, and the last color has more blue than green under a dominant red, which
    // makes its raw hue negative.
    for (const Color color : {Color::RED, Color::GRAY, *Color::fromHex("#3a7bd5"), *Color::fromHex("#d53a7b")}) {
        const Vec3 hsv = color.toHsv();
        EXPECT_TRUE(approximately(Color::fromHsv(hsv.x, hsv.y, hsv.z), color));
    }
}

TEST(Log, WritesBooleansAndFloatsPlainly) {
    // The last argument contains braces, which must be printed and not taken for another
    // placeholder.
    EXPECT_EQ(formatText("{} {} {} {}", true, 0.1f, 2.f, "{Percent}"), "True 0.1 2 {Percent}");
}

}  // namespace
}  // namespace engine
