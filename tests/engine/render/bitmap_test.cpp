#include "engine/render/texture.h"
#include "support/drawing_test.h"

namespace engine {
namespace {

using BitmapTest = SceneTest;

TEST_F(BitmapTest, PngKeepsEveryPixelExactlyAndJpegNearly) {
    const Color faint = Color::fromBytes(201, 3, 77, 2), orange(1, 0.5f, 0);
    Bitmap bitmap(33, 20, orange);
    bitmap.setPixel(1, 0, faint);
    bitmap.savePng(scratchFolder() / "level.png");
    const Bitmap& loaded = require<Texture>("level")->bitmap;
    EXPECT_EQ(loaded.pixel(1, 0), faint);
    EXPECT_TRUE(std::ranges::equal(loaded.bytes(), bitmap.bytes()));
    EXPECT_THAT(Bitmap::decode(bitmap.encodeJpeg(), "photo").pixel(30, 18), LooksLike(orange));
}

TEST_F(BitmapTest, ADamagedFileIsOneErrorThatNamesIt) {
    const std::vector<uint8_t> png = Bitmap(64, 64, Color::RED).encodePng();
    const std::pair<std::string, std::string> files[] = {
        {"cut.png", std::string(png.begin(), png.begin() + png.size() / 2)},
        {"empty.jpg", ""},
        {"prose.svg", "no picture"},
    };
    for (const auto& [name, bytes] : files) {
        writeContent(name, bytes);
        expectError(name);
        EXPECT_FALSE(load<Texture>(name.substr(0, name.find('.'))));
        EXPECT_EQ(timesLogged(name), 1);
    }
}

}  // namespace
}  // namespace engine
