/*
 * Takes screenshots with a small camera scene and reads the files back to check their names,
 * orientation, transparency and error handling. The recorder() helper spawns the scene and points
 * it at a folder that does not exist yet. The tests call restart() before they open any picture,
 * and a recorder made after it has to work out its next number from the files already there.
 */
#include "tools/screenshot_recorder.h"

#include "engine/assets/content_files.h"
#include "engine/storage/settings.h"
#include "support/drawing_test.h"
#include "support/gestures.h"

namespace quellor {
namespace {

using Format = ScreenshotRecorder::Format;

class ScreenshotRecorderTest : public SceneTest {
protected:
    /// Its camera sees red above blue.
    Ref<ScreenshotRecorder> recorder(Format format) {
        // Top is 20 high and centred at y = 10, so its lower edge lies at y = 0 and red fills the
        // upper half. Cover stands nearer, at z = 2 instead of 5, and would block both colours if
        // the recorder did not hide it.
        auto made = spawn<ScreenshotRecorder>(R"(
components:
  - Camera: {clearMode: SolidColor, backgroundColor: "#0000ff"}
  - ScreenshotRecorder: {captureWidths: [48], captureHeights: [32], hideObject: Cover}
children:
  Top: {position: [0, 10, 5], scale: 20, components: [MeshRenderer: {mesh: primitives/quad, material: {color: "#ff0000", lit: false}}]}
  Cover: {position: [0, 0, 2], scale: 20, components: [MeshRenderer: {mesh: primitives/quad}]}
)");
        made->format = format;
        made->folder = folder;
        return made;
    }

    const std::filesystem::path folder = scratchFolder() / "new/shots";
};

TEST_F(ScreenshotRecorderTest, PicturesDecodeUprightAndNeverReplaceEarlierOnes) {
    // Numbers are counted for each format, so the JPG starts at 0 again and the second PNG gets 1.
    for (Format format : {Format::PNG, Format::JPG, Format::PNG}) {
        recorder(format);
        pressKey(Key::K);
        EXPECT_TRUE(at("Cover")->activeSelf());
        restart();
    }
    for (const char* name : {"screen_48x32_0.png", "screen_48x32_0.jpg", "screen_48x32_1.png"}) {
        const Bitmap picture = Bitmap::load(folder / name);
        EXPECT_EQ(picture.size(), Vec2(48, 32)) << name;
        // Row 29 of 32 is near the top, so red there and blue in row 2 prove the picture upright.
        // The tolerance leaves room for JPG losses.
        EXPECT_THAT(picture.pixel(24, 29), LooksLike(Color::RED, 0.1f)) << name;
        EXPECT_THAT(picture.pixel(24, 2), LooksLike(Color::BLUE, 0.1f)) << name;
    }
}

TEST_F(ScreenshotRecorderTest, WithoutAFolderTheNumbersGoOnFromThePicturesBesideTheSave) {
    settings().open(scratchFolder() / "save");
    const std::filesystem::path shots = scratchFolder() / "save/screenshots";
    std::filesystem::create_directories(shots);
    // Three pictures of the first size and format, whatever their numbers; the others do not count.
    for (const char* name : {"screen_48x32_0.png", "screen_48x32_7.png", "screen_48x32_old.png", "screen_48x32_1.jpg",
                             "screen_24x16_0.png"}) {
        writeFile(shots / name, "");
    }
    const auto shooter = recorder(Format::PNG);
    shooter->folder.clear();
    // Widths and heights are paired by position, and the third height has no partner, so it gives
    // no picture. The five files above and two new ones make seven.
    shooter->captureWidths = {48, 24};
    shooter->captureHeights = {32, 16, 99};
    shooter->CaptureScreenshot();
    EXPECT_EQ(std::filesystem::path(shooter->folder), shots);
    restart();

    EXPECT_EQ(Bitmap::load(shots / "screen_48x32_3.png").size(), Vec2(48, 32));
    // The number runs on from 3 to 4 within one capture instead of being counted afresh for the
    // second size.
    EXPECT_EQ(Bitmap::load(shots / "screen_24x16_4.png").size(), Vec2(24, 16));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(shots), {}), 7);
}

TEST_F(ScreenshotRecorderTest, ATransparentBackgroundReachesAPngButNotAPpm) {
    const auto shooter = recorder(Format::PPM);
    shooter->transparentBackground = true;
    shooter->CaptureScreenshot();
    shooter->format = Format::PNG;
    shooter->CaptureScreenshot();
    restart();

    const std::string ppm = readFile(folder / "screen_48x32_0.ppm");
    const std::string header = "P6\n48 32\n255\n";
    EXPECT_EQ(ppm.size(), header.size() + 48 * 32 * 3);
    // The length is given because the zero bytes would otherwise end the string. Red comes first,
    // as the rows of a PPM start at the top.
    EXPECT_THAT(ppm, testing::StartsWith(header + std::string("\xff\0\0", 3)));
    EXPECT_EQ(Bitmap::load(folder / "screen_48x32_1.png").pixel(24, 2).a, 0);
}

TEST_F(ScreenshotRecorderTest, BadSettingsAreErrorsAndWriteNothing) {
    const auto shooter = recorder(Format::PNG);
    shooter->overrideFileName = "../escaped.png";
    EXPECT_THROW(shooter->CaptureScreenshot(), Error);
    EXPECT_TRUE(at("Cover")->activeSelf());

    writeContent("a_file", "");
    // A file stands where the folder should be, so the write must fail. Unlike a bad name, this is
    // logged and not thrown.
    shooter->folder = scratchFolder() / "a_file";
    shooter->overrideFileName = "shot.png";
    expectError("Could not write a screenshot");
    shooter->CaptureScreenshot();
    restart();
    EXPECT_EQ(timesLogged("Wrote screenshot"), 0);
}

}  // namespace
}  // namespace quellor
