#include "engine/assets/content_files.h"
#include "engine/render/texture.h"
#include "support/drawing_test.h"

namespace engine {
namespace {

using BitmapTest = SceneTest;
using testing::AllOf;
using testing::HasSubstr;

TEST_F(BitmapTest, PngKeepsEveryPixelExactlyAndJpegNearly) {
    const Color faint = Color::fromBytes(201, 3, 77, 2), orange{1, 0.5f, 0};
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

/// Each of these made the SVG decoder lose memory or crash, so the reader refuses them before the decoder sees them.
TEST_F(BitmapTest, AnSvgThatItsDecoderWouldMishandleIsRefusedWithTheReason) {
    const std::string start = R"(<svg xmlns="http://www.w3.org/2000/svg")";
    const std::string square = R"(<rect width="8" height="8" fill="#ffe8e8"/></svg>)";
    const struct {
        const char* name;
        std::string document;
        const char* reason;
    } cases[] = {
        {"unsized", start + R"( width="0" height="8" viewBox="0 0 8 8">)" + square, "no size"},
        {"boxless", start + ">" + square, "no size"},
        {"garbled", "<svg t\xe9\x93~e\x8c" + start.substr(4) + R"( width="8" height="8">)" + square, "damaged"},
        {"cut", start.substr(0, 20) + std::string(1, '\0') + start.substr(20) + R"( width="8" height="8">)" + square,
         "damaged"},
        {"vast",
         start + R"svg( width="8" height="8"><radialGradient id="glow" r="1e39"><stop offset="0"/></radialGradient>
<circle cx="4" cy="4" r="4" fill="url(#glow)"/></svg>)svg",
         "beyond"},
    };
    const auto failure = [](const auto& read) {
        try {
            read();
        } catch (const std::exception& error) {
            return std::string(error.what());
        }
        return std::string("nothing");
    };
    for (const auto& [name, document, reason] : cases) {
        const std::string file = scratchFolder() / (std::string(name) + ".svg");
        writeFile(file, document);
        EXPECT_THAT(failure([&] { Bitmap::loadSvg(file, 8, 8); }), AllOf(HasSubstr(name), HasSubstr(reason)));
        EXPECT_THAT(failure([&] { Bitmap::load(file); }), HasSubstr(reason));
    }

    const std::string sound = start + R"( width="8" height="8">)" + square;
    writeFile(scratchFolder() / "sound.svg", sound);
    EXPECT_THAT(Bitmap::loadSvg(scratchFolder() / "sound.svg", 8, 8).pixel(4, 4),
                LooksLike(Color::fromBytes(255, 232, 232)));
    const std::span bytes(reinterpret_cast<const uint8_t*>(sound.data()), sound.size());
    EXPECT_THAT(failure([&] { Bitmap::decode(bytes, "a model's image"); }), HasSubstr("neither a PNG nor a JPEG"));
}

}  // namespace
}  // namespace engine
