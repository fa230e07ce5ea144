#include "engine/assets/content_files.h"
#include "engine/render/texture.h"
#include "support/drawing_test.h"

namespace engine {
namespace {

using BitmapTest = SceneTest;
using testing::AllOf;
using testing::HasSubstr;

/// What `read` throws, or "nothing".
std::string failureOf(const std::function<void()>& read) {
    try {
        read();
    } catch (const std::exception& error) {
        return error.what();
    }
    return "nothing";
}

std::string pngOf(int width, int height) {
    const std::vector<uint8_t> png = Bitmap(width, height).encodePng();
    return {png.begin(), png.end()};
}

std::string jpegOf(int width, int height) {
    const std::vector<uint8_t> jpeg = Bitmap(width, height).encodeJpeg();
    return {jpeg.begin(), jpeg.end()};
}

std::string bigEndian(uint32_t number, int bytes) {
    std::string text;
    for (int shift = (bytes - 1) * 8; shift >= 0; shift -= 8) text += char(number >> shift & 0xff);
    return text;
}

/// A PNG chunk's check sum.
uint32_t crcOf(std::string_view bytes) {
    uint32_t crc = 0xffffffff;
    for (unsigned char byte : bytes) {
        crc ^= byte;
        for (int bit = 0; bit < 8; ++bit) crc = crc >> 1 ^ (crc & 1 ? 0xedb88320 : 0);
    }
    return ~crc;
}

/// The PNG with a header that claims another size, and the check sum to match.
std::string withPngSize(std::string png, uint32_t width, uint32_t height) {
    png.replace(16, 8, bigEndian(width, 4) + bigEndian(height, 4));
    return png.replace(29, 4, bigEndian(crcOf(png.substr(12, 17)), 4));
}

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
    // The decoder would read on from memory that was never set.
    for (const size_t length : {png.size() / 2, size_t(40), png.size() - 1}) {
        const std::span cut(png.data(), length);
        EXPECT_THAT(failureOf([&] { Bitmap::decode(cut, "cut"); }), HasSubstr("cut short")) << length;
    }
}

/// A picture's pixels would be decoded before its size could be checked, and a header may claim a size that the
/// file's data is far too short for, so a picture larger than the game draws is refused by its header.
TEST_F(BitmapTest, APictureLargerThanTheGameDrawsIsRefusedBeforeItIsDecoded) {
    std::string vastJpeg = jpegOf(8, 8);
    const size_t frame = vastJpeg.find("\xff\xc0");
    vastJpeg.replace(frame + 5, 4, bigEndian(20000, 2) + bigEndian(20000, 2));
    // A comment that holds what looks like a small frame: the size is where the decoder finds it.
    vastJpeg.insert(2, "\xff\xfe" + bigEndian(12, 2) + "\xff\xc0" + bigEndian(17, 2) + "\x08" + bigEndian(8, 2) +
                           bigEndian(8, 2) + "\x03");
    const struct {
        const char* name;
        std::string bytes;
        const char* size;
    } cases[] = {
        {"wide.png", pngOf(4097, 1), "4097x1 pixels"},
        {"vast.png", withPngSize(pngOf(2, 1), 20000, 20000), "20000x20000 pixels"},
        {"tall.jpg", jpegOf(8, 4097), "8x4097 pixels"},
        {"vast.jpg", vastJpeg, "20000x20000 pixels"},
        {"wide.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="5000" height="8"></svg>)", "5000x8 pixels"},
    };
    for (const auto& [name, bytes, size] : cases) {
        const std::string file = scratchFolder() / name;
        writeFile(file, bytes);
        EXPECT_THAT(failureOf([&] { Bitmap::load(file); }),
                    AllOf(HasSubstr(name), HasSubstr(size), HasSubstr("larger than 4096 on a side")));
        if (std::string_view(name).ends_with(".svg")) continue;
        const std::span encoded(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
        EXPECT_THAT(failureOf([&] { Bitmap::decode(encoded, "a model's image"); }), HasSubstr(size));
    }

    writeFile(scratchFolder() / "edge.png", pngOf(4096, 1));
    writeFile(scratchFolder() / "edge.jpg", jpegOf(1, 4096));
    EXPECT_EQ(Bitmap::load(scratchFolder() / "edge.png").size(), Vec2(4096, 1));
    EXPECT_EQ(Bitmap::load(scratchFolder() / "edge.jpg").size(), Vec2(1, 4096));
}

/// Each of these made the SVG decoder lose memory, crash, read memory that it does not own or never set, or spend
/// seconds on a small file, so the reader refuses them before the decoder sees them.
TEST_F(BitmapTest, AnSvgThatItsDecoderWouldMishandleIsRefusedWithTheReason) {
    const std::string start = R"(<svg xmlns="http://www.w3.org/2000/svg")";
    const std::string square = R"(<rect width="8" height="8" fill="#ffe8e8"/></svg>)";
    // Gradients of so many stops each, which no shape uses.
    const auto graded = [&](std::initializer_list<int> gradients) {
        std::string document = start + R"( width="8" height="8">)";
        for (const int stops : gradients) {
            document += "<linearGradient>";
            for (int stop = 0; stop < stops; ++stop) document += R"(<stop offset="0"/>)";
            document += "</linearGradient>";
        }
        return document + square;
    };
    // So many elements, the root and the square among them.
    const auto crowded = [&](int elements) {
        std::string document = start + R"( width="8" height="8">)";
        for (int shape = 2; shape < elements; ++shape) document += R"(<circle r="1"/>)";
        return document + square;
    };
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
        // The decoder reads elements from a `<` to the next `>`, and its root's size otherwise than a plain reading.
        {"doubled", "<" + start + R"( width="8" height="8"></svg>)", "damaged"},
        {"commented", "<!-- " + start + R"( width="8" height="8"> --></svg>)", "damaged"},
        {"spaced", "< svg" + start.substr(4) + R"( width="-8" height="-8"></svg>)", "damaged"},
        {"twice", start + R"( width="8" height="8" width="-8"></svg>)", "damaged"},
        {"nested", start + R"( width="8" height="8"><svg width="-1" height="-1"/></svg>)", "damaged"},
        {"padded", start + R"( width=" 8" height="8"></svg>)", "no size"},
        {"tabbed", "<svg\t" + start.substr(5) + "\twidth=\"-8\"\theight=\"-8\" viewBox=\"0 0 8 8\"></svg>", "no size"},
        {"relative", start + R"( width="100%" height="100%"></svg>)", "no size"},
        {"lettered", start + R"( width="2em" height="8"></svg>)", "no size"},
        {"shifted", start + R"( viewBox=" 0 0 8 8"></svg>)", "no size"},
        {"short", start + R"( viewBox="0 0" width="8" height="8"></svg>)", "no size"},
        {"lone", start + R"svg( width="8" height="8"><linearGradient id="a"><stop offset="0"/></linearGradient>
<rect width="8" height="8" fill="url(#a)"/></svg>)svg",
         "single stop"},
        {"unturned", start + R"svg( width="8" height="8"><rect width="8" height="8" transform="rotate()"/></svg>)svg",
         "lacks numbers"},
        {"unmatched",
         start + R"svg( width="8" height="8"><rect width="8" height="8" transform='matrix(1 0 0 1 0)'/></svg>)svg",
         "lacks numbers"},
        {"styled",
         start +
             R"svg( width="8" height="8"><rect width="8" height="8" style="fill:red; transform: skewX()"/></svg>)svg",
         "lacks numbers"},
        // The decoder's time grows with the square of these: this one took seconds to read, though no shape uses it.
        {"ramped", graded({100'000}), "100003 elements, and the game draws none with more than 100"},
        {"crowded", crowded(101), "101 elements"},
        {"banded", graded({13}), "13 gradient stops, and the game draws none with more than 12"},
        {"striped", graded({5, 4, 4}), "13 gradient stops"},
        {"slashed", "<svg/>" + start + R"( width="8" height="8"></svg>)", "damaged"},
        // The patterns that read a root would overflow the stack on one this long.
        {"long", start + R"( width="8" height="8" class=")" + std::string(100'000, 'x') + R"(">)" + square,
         "longer than 1000 characters"},
    };
    for (const auto& [name, document, reason] : cases) {
        const std::string file = scratchFolder() / (std::string(name) + ".svg");
        writeFile(file, document);
        EXPECT_THAT(failureOf([&] { Bitmap::loadSvg(file, 8, 8); }), AllOf(HasSubstr(name), HasSubstr(reason)));
        EXPECT_THAT(failureOf([&] { Bitmap::load(file); }), HasSubstr(reason));
    }

    const std::string sound = start + R"( width="8" height="8">)" + square;
    writeFile(scratchFolder() / "sound.svg", sound);
    EXPECT_THAT(Bitmap::loadSvg(scratchFolder() / "sound.svg", 8, 8).pixel(4, 4),
                LooksLike(Color::fromBytes(255, 232, 232)));
    const std::span bytes(reinterpret_cast<const uint8_t*>(sound.data()), sound.size());
    EXPECT_THAT(failureOf([&] { Bitmap::decode(bytes, "a model's image"); }), HasSubstr("neither a PNG nor a JPEG"));

    const std::pair<std::string, Vec2> readable[] = {
        {R"(<?xml version="1.0"?>)"
         "\n" +
             start + R"( width="8" height="8">)" + square,
         {8, 8}},
        {"<!-- a > b -->" + start + R"( width="8" height="8">)" + square, {8, 8}},
        {start + R"( width="100%" height="100%" viewBox="0 0 6 4">)" + square, {6, 4}},
        {start + R"( width="1in" height="48px">)" + square, {96, 48}},
        // Quotes of either kind, and a root that closes itself, read as the decoder reads them.
        {"<svg xmlns='http://www.w3.org/2000/svg' width='6' height=\"4\">" + square, {6, 4}},
        {"<svg\nviewBox='0 0 5 3'>" + square, {5, 3}},
        {start + R"( width="6" height="4"/>)", {6, 4}},
        {start + R"( viewBox="0 0 5 3" />)" + square, {5, 3}},
        {crowded(100), {8, 8}},
        {graded({4, 4, 4}), {8, 8}},
    };
    for (const auto& [document, size] : readable) {
        writeFile(scratchFolder() / "readable.svg", document);
        EXPECT_EQ(Bitmap::load(scratchFolder() / "readable.svg").size(), size) << document;
    }
}

}  // namespace
}  // namespace engine
