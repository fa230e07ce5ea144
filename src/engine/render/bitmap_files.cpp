#include <SDL_image.h>
#include <fmt/format.h>

#include <charconv>
#include <climits>
#include <fstream>
#include <map>
#include <memory>
#include <numeric>
#include <regex>
#include <set>
#include <sstream>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/render/bitmap.h"
#include "engine/render/gl/context.h"

namespace engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype([](SDL_Surface* surface) { SDL_FreeSurface(surface); })>;
using Stream = std::unique_ptr<SDL_RWops, decltype([](SDL_RWops* stream) { SDL_FreeRW(stream); })>;

/// Takes over what a loader returned, null included.
Bitmap fromLoaded(SDL_Surface* loaded, const std::string& name) {
    const Surface source(loaded);
    const Surface rgba(source ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr);
    if (!rgba) {
        throw std::runtime_error(fmt::format("{}: cannot read the image: {}", name, printableText(SDL_GetError())));
    }
    Bitmap image(rgba->w, rgba->h);
    std::copy_n(static_cast<const uint8_t*>(rgba->pixels), image.bytes().size(), image.bytes().begin());
    return image.flippedVertically();
}

/// A stream that appends to `bytes`.
Stream streamInto(std::vector<uint8_t>& bytes) {
    Stream stream(SDL_AllocRW());
    stream->hidden.unknown.data1 = &bytes;
    stream->write = [](SDL_RWops* self, const void* data, size_t size, size_t count) {
        auto& out = *static_cast<std::vector<uint8_t>*>(self->hidden.unknown.data1);
        const auto* first = static_cast<const uint8_t*>(data);
        out.insert(out.end(), first, first + size * count);
        return count;
    };
    stream->seek = [](SDL_RWops* self, Sint64, int) {
        return Sint64(static_cast<std::vector<uint8_t>*>(self->hidden.unknown.data1)->size());
    };
    return stream;
}

/// Far more than any picture's coordinates, and far less than a float's square can hold.
constexpr double LARGEST_SVG_NUMBER = 1e6;
/// Of a picture that the game can use, unless the driver takes less.
constexpr int LARGEST_SIDE = 4096;
constexpr std::string_view PNG_START = "\x89PNG\r\n\x1a\n", JPEG_START = "\xff\xd8\xff";

int largestSide() {
    const int driver = gl::Context::largestTextureSide();
    return driver > 0 ? std::min(driver, LARGEST_SIDE) : LARGEST_SIDE;
}

[[noreturn]] void refuse(const std::string& name, std::string_view reason) {
    throw std::runtime_error(fmt::format("{}: cannot read the image: {}", name, reason));
}

void requireUsableSize(int width, int height, const std::string& name) {
    if (width > largestSide() || height > largestSide()) {
        refuse(name, fmt::format("it is {}x{} pixels, and the game draws none larger than {} on a side", width, height,
                                 largestSide()));
    }
}

unsigned bigEndian16(std::string_view bytes, size_t at) {
    return unsigned(uint8_t(bytes[at])) << 8 | uint8_t(bytes[at + 1]);
}

/// A PNG's size is in its first chunk, which must be its header.
std::optional<std::pair<int, int>> pngSize(std::string_view file) {
    if (file.size() < 24 || file.substr(12, 4) != "IHDR") return std::nullopt;
    const auto number = [&](size_t at) { return int64_t(bigEndian16(file, at)) << 16 | bigEndian16(file, at + 2); };
    if (number(16) > INT_MAX || number(20) > INT_MAX) return std::nullopt;
    return std::pair(int(number(16)), int(number(20)));
}

/// Whether each chunk of a PNG lies within the file, up to its end chunk. The decoder reads on past the end of a file
/// cut short, from memory that was never set.
bool isWholePng(std::string_view file) {
    constexpr size_t CHUNK_FRAME = 12;
    for (size_t at = PNG_START.size(); file.size() - at >= CHUNK_FRAME;) {
        const size_t length = size_t(bigEndian16(file, at)) << 16 | bigEndian16(file, at + 2);
        if (length > file.size() - at - CHUNK_FRAME) return false;
        if (file.substr(at + 4, 4) == "IEND") return true;
        at += CHUNK_FRAME + length;
    }
    return false;
}

/// A JPEG's size is in its frame header, found as the decoder finds it: segment by segment, each as long as it says,
/// and with stray bytes between them skipped.
std::optional<std::pair<int, int>> jpegSize(std::string_view file) {
    for (size_t at = 2; at < file.size();) {
        while (at < file.size() && uint8_t(file[at]) != 0xff) ++at;
        while (at < file.size() && uint8_t(file[at]) == 0xff) ++at;
        if (at >= file.size()) break;
        const uint8_t marker = file[at++];
        const bool standalone = marker == 0x00 || marker == 0x01 || (marker >= 0xd0 && marker <= 0xd8);
        if (standalone) continue;
        // Its image data or its end, without a frame.
        if (marker == 0xd9 || marker == 0xda || at + 2 > file.size()) break;
        const bool frame = marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
        if (frame) {
            if (at + 7 > file.size()) break;
            return std::pair(int(bigEndian16(file, at + 5)), int(bigEndian16(file, at + 3)));
        }
        at += std::max(bigEndian16(file, at), 2u);
    }
    return std::nullopt;
}

/// A PNG's or JPEG's width and height, read from its header before any pixel is decoded.
std::pair<int, int> encodedSize(std::string_view encoded, const std::string& name) {
    if (!encoded.starts_with(PNG_START) && !encoded.starts_with(JPEG_START)) {
        refuse(name, "it is neither a PNG nor a JPEG file");
    }
    const bool png = encoded.starts_with(PNG_START);
    const auto size = png ? pngSize(encoded) : jpegSize(encoded);
    if (!size) refuse(name, "its header is damaged");
    if (png && !isWholePng(encoded)) refuse(name, "it is cut short");
    requireUsableSize(size->first, size->second, name);
    return *size;
}

std::string readBytes(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!in.is_open()) throw std::runtime_error(fmt::format("{}: cannot read the image: there is no such file", file));
    if (in.bad()) throw std::runtime_error(fmt::format("{}: cannot read the image", file));
    return bytes;
}

bool isPositive(float number) {
    return number > 0 && std::isfinite(number);
}

/// Whether a number in the document is too large to draw with. Colours and names are skipped.
bool hasHugeNumber(std::string_view document) {
    const auto isNamePart = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '#'; };
    for (size_t at = 0; at < document.size(); ++at) {
        const bool starts = std::isdigit(static_cast<unsigned char>(document[at])) || document[at] == '.';
        if (!starts || (at > 0 && (isNamePart(document[at - 1]) || document[at - 1] == '.'))) continue;
        double number = 0;
        const auto [end, error] = std::from_chars(document.data() + at, document.data() + document.size(), number);
        if (error == std::errc::result_out_of_range || (error == std::errc() && std::abs(number) > LARGEST_SVG_NUMBER))
            return true;
        if (error == std::errc()) at = size_t(end - document.data()) - 1;
    }
    return false;
}

constexpr std::string_view SPACE = " \t\n\v\f\r";
/// More than any picture's root has; the decoder reads only so many of them.
constexpr size_t MOST_ROOT_ATTRIBUTES = 32;
/// Some nine times the longest root of the game's pictures, 115 characters. The patterns that read a root go as deep
/// into the stack as it is long.
constexpr size_t LONGEST_ROOT = 1000;
/// A few times the most that one of the game's pictures has: 23 elements, and 3 gradient stops. The decoder's time
/// grows with the square of each: it looks a shape's gradient up among all the gradients, and sorts each stop into its
/// gradient past the stops before it, even in a gradient that no shape uses.
constexpr size_t MOST_SVG_ELEMENTS = 100, MOST_SVG_STOPS = 12;

/// The elements of an SVG document as its decoder reads them: from a `<` outside an element to the next `>`, even one
/// inside a comment or an attribute, without those that begin with `/`, `?` or `!`.
std::vector<std::string_view> elementsOf(std::string_view document) {
    std::vector<std::string_view> elements;
    for (size_t start = document.find('<'); start != std::string_view::npos; start = document.find('<', start)) {
        const size_t end = document.find('>', start);
        if (end == std::string_view::npos) break;
        const std::string_view element = document.substr(start + 1, end - start - 1);
        const size_t first = element.find_first_not_of(SPACE);
        if (first != std::string_view::npos && std::string_view("/?!").find(element[first]) == std::string_view::npos) {
            elements.push_back(element);
        }
        start = end;
    }
    return elements;
}

/// As the decoder names an element: from its first letter to a space.
std::string_view nameOf(std::string_view element) {
    element.remove_prefix(std::min(element.find_first_not_of(SPACE), element.size()));
    return element.substr(0, element.find_first_of(SPACE));
}

using Attribute = std::pair<std::string_view, std::string_view>;

/// The names and values of an element's attributes, in their order, as the decoder reads them: a name ends at a space
/// or `=`, and its value is what the next pair of quotes of either kind holds.
std::vector<Attribute> attributesOf(std::string_view element) {
    std::vector<Attribute> attributes;
    size_t at = element.find_first_of(SPACE, std::min(element.find_first_not_of(SPACE), element.size()));
    while ((at = element.find_first_not_of(SPACE, at)) != std::string_view::npos && element[at] != '/') {
        const size_t nameEnd = std::min(element.find_first_of(" \t\n\v\f\r=", at), element.size());
        const size_t open = element.find_first_of("\"'", nameEnd + 1);
        if (nameEnd == element.size() || open == std::string_view::npos) break;
        const size_t close = std::min(element.find(element[open], open + 1), element.size());
        attributes.emplace_back(element.substr(at, nameEnd - at), element.substr(open + 1, close - open - 1));
        at = close + 1;
    }
    return attributes;
}

std::optional<std::string_view> valueOf(const std::vector<Attribute>& attributes, std::string_view name) {
    const auto found = std::ranges::find(attributes, name, &Attribute::first);
    return found == attributes.end() ? std::nullopt : std::optional(found->second);
}

/// Plain numbers, which the decoder reads as this reader does.
const std::string NUMBER = R"([0-9]{1,9}(\.[0-9]{1,9})?)";

/// A length of the root's size, in pixels as the decoder reads it; nothing for another form.
std::optional<float> svgLength(std::string_view text) {
    static const std::regex LENGTH("(" + NUMBER + ")(px|pt|pc|mm|cm|in|%)?");
    static const std::map<std::string, float> PIXELS_PER_UNIT = {
        {"", 1},    {"px", 1}, {"pt", 96 / 72.f}, {"pc", 16}, {"mm", 96 / 25.4f}, {"cm", 96 / 2.54f},
        {"in", 96}, {"%", 0}};
    std::match_results<std::string_view::const_iterator> parts;
    if (!std::regex_match(text.begin(), text.end(), parts, LENGTH)) return std::nullopt;
    return std::stof(parts[1].str()) * PIXELS_PER_UNIT.at(parts[3].str());
}

/// The width and height of a view box of four numbers; nothing for another form, after which the decoder would
/// stop reading the root's attributes.
std::optional<Vec2> viewBoxSize(std::string_view text) {
    static const std::regex BOX("-?" + NUMBER + "((\\s*,\\s*|\\s+)-?" + NUMBER + "){3}");
    if (!std::regex_match(text.begin(), text.end(), BOX)) return std::nullopt;
    std::string numbers(text);
    std::ranges::replace(numbers, ',', ' ');
    Vec4 box;
    std::istringstream(numbers) >> box.x >> box.y >> box.z >> box.w;
    return Vec2(box.z, box.w);
}

/// How many stops each gradient has, as the decoder counts them: a stop belongs to the gradient begun last before it.
std::vector<size_t> stopsOfGradients(const std::vector<std::string_view>& elements) {
    std::vector<size_t> stops;
    for (std::string_view element : elements) {
        const std::string_view kind = nameOf(element);
        if (kind == "linearGradient" || kind == "radialGradient") {
            stops.push_back(0);
        } else if (kind == "stop" && !stops.empty()) {
            ++stops.back();
        }
    }
    return stops;
}

/// Refuses a document with more elements or gradient stops than the game's pictures need, before the decoder spends
/// time on it with the square of their number.
void requireFewElements(const std::vector<std::string_view>& elements, const std::string& name) {
    if (elements.size() > MOST_SVG_ELEMENTS) {
        refuse(name, fmt::format("it has {} elements, and the game draws none with more than {}", elements.size(),
                                 MOST_SVG_ELEMENTS));
    }
    const std::vector<size_t> stops = stopsOfGradients(elements);
    const size_t allStops = std::reduce(stops.begin(), stops.end(), size_t(0));
    if (allStops > MOST_SVG_STOPS) {
        refuse(name, fmt::format("it has {} gradient stops, and the game draws none with more than {}", allStops,
                                 MOST_SVG_STOPS));
    }
}

/// Where a number that starts at `at` ends, as the decoder reads it.
size_t numberEnd(std::string_view text, size_t at) {
    const auto isAt = [&](size_t i, std::string_view chars) {
        return i < text.size() && chars.find(text[i]) != std::string_view::npos;
    };
    constexpr std::string_view DIGITS = "0123456789";
    if (isAt(at, "+-")) ++at;
    while (isAt(at, DIGITS)) ++at;
    if (isAt(at, ".")) {
        for (++at; isAt(at, DIGITS);) ++at;
    }
    if (isAt(at, "eE") && !isAt(at + 1, "mx")) {
        if (isAt(++at, "+-")) ++at;
        while (isAt(at, DIGITS)) ++at;
    }
    return at;
}

/// Whether each transform of a list has a count of numbers that the decoder reads whole. It takes the others from
/// memory that it never set. Like the decoder, this takes a transform's name wherever it stands in the list, and its
/// numbers from the next `(` to the next `)`.
bool hasWholeTransforms(std::string_view list) {
    struct Kind {
        std::string_view name;
        unsigned counts;  ///< A bit for each count that it reads whole.
    };
    static constexpr Kind KINDS[] = {{"matrix", 1 << 6}, {"translate", 0b110}, {"scale", 0b110},
                                     {"rotate", 0b1010}, {"skewX", 0b10},      {"skewY", 0b10}};
    for (size_t at = 0; at < list.size();) {
        const auto kind =
            std::ranges::find_if(KINDS, [&](const Kind& kind) { return list.substr(at).starts_with(kind.name); });
        if (kind == std::end(KINDS)) {
            ++at;
            continue;
        }
        const size_t open = list.find('(', at);
        const size_t close = open == std::string_view::npos ? open : list.find(')', open);
        if (close == std::string_view::npos) return false;
        unsigned count = 0;
        for (size_t i = open; i < close;) {
            const bool number = std::string_view("+-.0123456789").find(list[i]) != std::string_view::npos;
            i = number ? numberEnd(list, i) : i + 1;
            count += number;
        }
        if (count >= 32 || !(kind->counts >> count & 1)) return false;
        at = close;
    }
    return true;
}

/// The decoder loses memory over an SVG document whose root element or size it cannot make out, and crashes on some
/// numbers that it cannot square, gradients that it reads past or transforms that it reads unset memory for, so such a
/// document is refused first. This reads the
/// document as the decoder does, and passes only a plain root that it reads alike. Answers the size that the document
/// is drawn at.
Vec2 requireCleanSvg(std::string_view document, const std::string& name) {
    const std::vector<std::string_view> elements = elementsOf(document);
    const auto isSvg = [](std::string_view element) { return nameOf(element) == "svg"; };
    if (document.find("<svg") == std::string_view::npos && std::ranges::none_of(elements, isSvg)) {
        refuse(name, "it is not a PNG, JPEG or SVG file");
    }
    requireFewElements(elements, name);
    if (hasHugeNumber(document)) refuse(name, fmt::format("it has a number beyond {}", LARGEST_SVG_NUMBER));
    if (!elements.empty() && elements[0].size() > LONGEST_ROOT) {
        refuse(name, fmt::format("its root element is longer than {} characters", LONGEST_ROOT));
    }
    // Its values in either kind of quotes, and the root may close itself: the decoder reads both as it reads the
    // plain forms.
    static const std::regex ROOT(R"(svg(\s+[A-Za-z_:][-\w:.]*\s*=\s*("[^"<>]*"|'[^'<>]*'))*\s*/?)");
    const std::vector<Attribute> attributes = elements.empty() ? std::vector<Attribute>() : attributesOf(elements[0]);
    std::set<std::string_view> names;
    for (const Attribute& attribute : attributes) names.insert(attribute.first);
    // It reads the document as text that ends at the first zero byte, takes the size of any later root as the
    // picture's, reads only so many attributes and takes the last of two alike.
    if (document.find('\0') != std::string_view::npos || elements.empty() || !isSvg(elements[0]) ||
        !std::regex_match(elements[0].begin(), elements[0].end(), ROOT) ||
        std::ranges::count_if(elements, isSvg) != 1 || names.size() != attributes.size() ||
        attributes.size() > MOST_ROOT_ATTRIBUTES) {
        refuse(name, "its root element is damaged");
    }
    const auto width = valueOf(attributes, "width"), height = valueOf(attributes, "height");
    const auto box = valueOf(attributes, "viewBox");
    const std::optional<float> pixelWidth = width ? svgLength(*width) : 0.f;
    const std::optional<float> pixelHeight = height ? svgLength(*height) : 0.f;
    const std::optional<Vec2> boxSize = box ? viewBoxSize(*box) : Vec2();
    if (!pixelWidth || !pixelHeight || !boxSize) refuse(name, "its root has no size");
    // A percentage leaves the size to the view box, as a length left out does.
    const auto isLength = [](const std::optional<std::string_view>& value) { return value && !value->ends_with('%'); };
    const Vec2 size = isLength(width) || isLength(height)
                          ? Vec2(isLength(width) ? *pixelWidth : 0, isLength(height) ? *pixelHeight : 0)
                          : *boxSize;
    if (!isPositive(size.x) || !isPositive(size.y)) refuse(name, "its root has no size");
    // The decoder reads past the end of a gradient of one stop.
    if (std::ranges::count(stopsOfGradients(elements), 1) > 0) refuse(name, "a gradient has a single stop");
    for (std::string_view element : elements) {
        for (const auto& [key, value] : attributesOf(element)) {
            const bool transforms = key == "transform" || key == "gradientTransform" || key == "style";
            if (transforms && !hasWholeTransforms(value)) refuse(name, "a transform lacks numbers");
        }
    }
    return size;
}

/// With the decoder for the file's kind, which does not guess it from the file's bytes.
Bitmap loadWith(SDL_Surface* (*decoder)(SDL_RWops*), std::string_view encoded, const std::string& name) {
    const Stream stream(SDL_RWFromConstMem(encoded.data(), int(encoded.size())));
    return fromLoaded(stream ? decoder(stream.get()) : nullptr, name);
}

Bitmap decodePngOrJpeg(std::string_view encoded, const std::string& name) {
    encodedSize(encoded, name);
    return loadWith(encoded.starts_with(PNG_START) ? IMG_LoadPNG_RW : IMG_LoadJPG_RW, encoded, name);
}

std::vector<uint8_t> encode(const Bitmap& image, auto save) {
    Bitmap topDown = image.flippedVertically();
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(topDown.bytes().data(), image.width(), image.height(), 32,
                                                             image.width() * 4, SDL_PIXELFORMAT_RGBA32));
    std::vector<uint8_t> encoded;
    if (image.empty() || !surface || save(surface.get(), streamInto(encoded).get()) != 0) {
        throw std::runtime_error(fmt::format("Cannot encode a {}x{} image", image.width(), image.height()));
    }
    return encoded;
}

}  // namespace

std::optional<Vec4> svgRootAttribute(std::string_view svg, std::string_view name) {
    const std::vector<std::string_view> elements = elementsOf(svg);
    const std::optional<std::string_view> value =
        elements.empty() ? std::nullopt : valueOf(attributesOf(elements[0]), name);
    if (!value) return std::nullopt;
    Vec4 numbers;
    std::istringstream(std::string(*value)) >> numbers.x >> numbers.y >> numbers.z >> numbers.w;
    return numbers;
}

bool isWholeSvg(std::string_view svg) {
    const std::vector<std::string_view> elements = elementsOf(svg);
    return svg.find("</svg>") != std::string_view::npos || (!elements.empty() && elements[0].ends_with('/'));
}

Bitmap Bitmap::load(const std::string& file) {
    const std::string bytes = readBytes(file);
    if (bytes.starts_with(PNG_START) || bytes.starts_with(JPEG_START)) return decodePngOrJpeg(bytes, file);
    const Vec2 size = requireCleanSvg(bytes, file);
    requireUsableSize(ceilToInt(size.x), ceilToInt(size.y), file);
    return loadWith(IMG_LoadSVG_RW, bytes, file);
}

Bitmap Bitmap::loadSvg(const std::string& file, int width, int height) {
    const std::string bytes = readBytes(file);
    requireCleanSvg(bytes, file);
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
    SDL_Surface* loaded = stream ? IMG_LoadSizedSVG_RW(stream, width, height) : nullptr;
    if (stream) SDL_RWclose(stream);
    return fromLoaded(loaded, file);
}

Vec2 Bitmap::sizeOf(std::span<const uint8_t> encoded, const std::string& name) {
    const auto [width, height] = encodedSize({reinterpret_cast<const char*>(encoded.data()), encoded.size()}, name);
    return {width, height};
}

Bitmap Bitmap::decode(std::span<const uint8_t> encoded, const std::string& name) {
    return decodePngOrJpeg({reinterpret_cast<const char*>(encoded.data()), encoded.size()}, name);
}

std::vector<uint8_t> Bitmap::encodePng() const {
    return encode(*this, [](SDL_Surface* surface, SDL_RWops* out) { return IMG_SavePNG_RW(surface, out, SDL_FALSE); });
}

std::vector<uint8_t> Bitmap::encodeJpeg(int quality) const {
    return encode(
        *this, [&](SDL_Surface* surface, SDL_RWops* out) { return IMG_SaveJPG_RW(surface, out, SDL_FALSE, quality); });
}

void Bitmap::savePng(const std::string& file) const {
    const std::vector<uint8_t> encoded = encodePng();
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(encoded.data()), std::streamsize(encoded.size()));
    if (!out.flush()) throw std::runtime_error(fmt::format("{}: cannot write the image", file));
}

}  // namespace engine
