/*
 * Converts between UTF-8 and code points, and builds upper-casing and UTF-16 lengths on top of
 * that. Decoding does not fail: it takes at least one byte per step and puts a replacement
 * character where the bytes make no sense.
 */
#include "engine/ui/text/utf8.h"

#include <algorithm>
#include <bit>
#include <locale>

namespace engine {
namespace {

constexpr char32_t REPLACEMENT = 0xfffd;
// Indexed by sequence length; a smaller value was encoded in more bytes than it needs and is
// refused.
constexpr char32_t SMALLEST_OF_LENGTH[] = {0, 0, 0x80, 0x800, 0x10000};

/// Removes one character from the front of `text`.
char32_t takeCharacter(std::string_view& text) {
    auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading ones give the length: 0xE2 is 1110 0010, so three bytes. A single one marks a
    // continuation byte, which cannot start a character.
    int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return REPLACEMENT;

    char32_t character = lead & (0x7f >> length);
    for (int i = 1; i < length; ++i) {
        // The offending byte stays in `text`, to be read as the start of the next character.
        if (text.empty() || (text.front() & 0xc0) != 0x80) return REPLACEMENT;
        character = character << 6 | (text.front() & 0x3f);
        text.remove_prefix(1);
    }
    bool isSurrogate = character >= 0xd800 && character <= 0xdfff;
    return character < SMALLEST_OF_LENGTH[length] || character > 0x10ffff || isSurrogate ? REPLACEMENT : character;
}

}  // namespace

std::u32string decodeUtf8(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) characters += takeCharacter(text);
    return characters;
}

std::string encodeUtf8(std::u32string_view text) {
    std::string bytes;
    for (char32_t character : text) {
        int tail = character < 0x80 ? 0 : character < 0x800 ? 1 : character < 0x10000 ? 2 : 3;
        // For two tail bytes the low byte of the shifted mask is 0xE0, so U+20AC starts with 0xE2.
        bytes += static_cast<char>((tail ? 0xff80 >> tail : 0) | character >> 6 * tail);
        while (tail-- > 0) bytes += static_cast<char>(0x80 | (character >> 6 * tail & 0x3f));
    }
    return bytes;
}

std::string toUpper(std::string_view text) {
    static const std::locale unicode("C.UTF-8");
    std::u32string characters = decodeUtf8(text);
    // Works character by character, so the number of characters stays the same.
    for (char32_t& character : characters) character = std::toupper(static_cast<wchar_t>(character), unicode);
    return encodeUtf8(characters);
}

int utf16Length(std::string_view text) {
    std::u32string characters = decodeUtf8(text);
    return static_cast<int>(characters.size() +
                            std::ranges::count_if(characters, [](char32_t c) { return c > 0xffff; }));
}

}  // namespace engine
