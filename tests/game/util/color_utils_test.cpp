/*
 * Checks how colours are read from hex text, changed through a chain of calls, written out and
 * compared by hue.
 */
#include "game/util/color_utils.h"

#include "support/scene_test.h"

namespace quellor {
namespace {

using ColorUtilsTest = SceneTest;

TEST(ColorUtils, ReadsSixOrEightDigitsWithAnyPrefix) {
    // Prefixes are dropped wherever they stand: "FF#800x00" loses # and 0x and leaves FF8000. Only
    // exactly eight digits carry an alpha, so with seven or nine the rest is ignored.
    for (const char* text : {"FF8000", "#ff8000", "0xFF8000", "FF#800x00", "FF80004", "FF8000444"}) {
        EXPECT_EQ(ColorUtils::Hex(text), Color::fromBytes(255, 128, 0)) << text;
    }
    EXPECT_EQ(ColorUtils::Hex("#FF800044"), Color::fromBytes(255, 128, 0, 68));
    for (const char* text : {"", "#F80", "FF80GG", "-F8000", "FF8000zz"}) {
        EXPECT_THROW(ColorUtils::Hex(text), Error) << text;
    }
}

TEST(ColorUtils, OnlyIntensityChangesAlphaAlongWithTheChannels) {
    const Color color{0.25f, 0.5f, 1, 0.5f};
    EXPECT_EQ(ColorUtils::set(color).multiplyRgb(2).deltaRgb(1, 0, 0).toString(), "[1.5,1,2,0.5]");
    EXPECT_EQ(ColorUtils::set(color).intensity(2).toString(), "[1,2,4,1]");
    // Channels are cut, not rounded: 0.25 * 255 = 63.75 gives 63.
    EXPECT_EQ(ColorUtils::set(color).toStringRGB(), "[63,127,255]");
}

TEST_F(ColorUtilsTest, HuesCompareAroundTheCircle) {
    const Color rose = Color::fromHsv(0.9f, 1, 1);
    // Hue 0.9 lies only 0.1 from red's 0 when measured across the end of the circle, hence 90.
    EXPECT_NEAR(ColorUtils::getSimilarityPercentage(Color::RED, rose), 90, 0.01f);
    EXPECT_EQ(ColorUtils::findRandomDifferentColor({rose, Color::GRAY, Color::GREEN}, Color::RED), Color::GREEN);
    EXPECT_EQ(ColorUtils::findRandomDifferentColor({rose, Color::GRAY}, Color::RED), rose);
    // Only the second call fell back; the first found green.
    EXPECT_EQ(timesLogged("Falling back to iterating"), 1);
}

}  // namespace
}  // namespace quellor
