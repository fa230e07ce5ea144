/*
 * Turns UTF-8 text into positioned symbols, one paragraph per line feed. Characters are first
 * grouped into letters and emoji sequences with their advances, then lines are filled from the
 * front of what remains until the paragraph is used up. The layout gathers the widest line and
 * whether a word had to be split, which tells the caller that the size is too large.
 */
#include "engine/ui/text/text_layout.h"

#include <span>

#include "engine/ui/text/utf8.h"

namespace engine {
namespace {

using Symbol = TextLayout::Symbol;

constexpr char32_t JOINER = 0x200d, AS_EMOJI = 0xfe0f, KEYCAP = 0x20e3;
/// Lets a text fit a rectangle that was sized from its own preferred width.
constexpr float ROUNDING_SLACK = 1e-3f;

bool isFlagLetter(char32_t character) {
    return character >= 0x1f1e6 && character <= 0x1f1ff;
}

bool isInEmojiBlock(char32_t character) {
    return (character >= 0x2190 && character <= 0x2bff) || character >= 0x1f000;
}

// `sequence` must not be empty. Two flag letters make one flag, and a third starts the next.
bool continuesEmoji(const std::u32string& sequence, char32_t next) {
    bool isSkinTone = next >= 0x1f3fb && next <= 0x1f3ff;
    bool completesFlag = sequence.size() == 1 && isFlagLetter(sequence[0]) && isFlagLetter(next);
    return next == JOINER || next == AS_EMOJI || next == KEYCAP || isSkinTone || completesFlag ||
           sequence.back() == JOINER;
}

std::vector<Symbol> symbolsOf(Typeface& typeface, std::u32string_view paragraph) {
    std::vector<Symbol> symbols;
    for (char32_t character : paragraph) {
        // Drops control characters, tabs and carriage returns among them.
        if (character < ' ') continue;
        // A plain letter can turn into an emoji here: a digit followed by `AS_EMOJI` and `KEYCAP`
        // ends up as one symbol.
        if (!symbols.empty() && continuesEmoji(symbols.back().characters, character)) {
            symbols.back() = {symbols.back().characters + character, true, TextLayout::EMOJI_WIDTH};
        } else if (!typeface.has(character) && isInEmojiBlock(character)) {
            symbols.push_back({{character}, true, TextLayout::EMOJI_WIDTH});
        } else {
            symbols.push_back({{character}, false, typeface.advance(character)});
        }
    }
    return symbols;
}

bool isSpace(const Symbol& symbol) {
    return symbol.characters == U" ";
}

/// Sets as many of the symbols as fit into a line, at least one, and returns the rest.
std::span<Symbol> addLine(TextLayout& layout, Typeface& typeface, std::span<Symbol> symbols, float maxWidth) {
    size_t count = 0;
    // Zero means that there is no space to break at; a space at the very start does not count.
    size_t lastSpace = 0;
    for (float pen = 0; count < symbols.size(); ++count) {
        Symbol& symbol = symbols[count];
        if (count > 0 && !symbol.isEmoji && !symbols[count - 1].isEmoji) {
            pen += typeface.kerning(symbols[count - 1].characters[0], symbol.characters[0]);
        }
        symbol.x = pen;
        pen += symbol.advance;
        // Comes before the width test, so that a space which itself overflows still ends the line
        // after a whole word.
        if (isSpace(symbol)) lastSpace = count;
        if (count > 0 && pen > maxWidth + ROUNDING_SLACK) break;
    }
    if (count < symbols.size()) {
        layout.splitsAWord |= lastSpace == 0;
        // With advances of 0.5 and a limit of 2, "ab cd" overflows at the d and goes back to the
        // space at 2. The line is "ab", 1 em wide, and "cd" is left over.
        if (lastSpace > 0) count = lastSpace;
    }

    float width = count > 0 ? symbols[count - 1].x + symbols[count - 1].advance : 0;
    layout.lines.push_back({{symbols.begin(), symbols.begin() + count}, width});
    layout.width = std::max(layout.width, width);
    while (count < symbols.size() && isSpace(symbols[count])) ++count;
    return symbols.subspan(count);
}

}  // namespace

TextLayout layOutText(Typeface& typeface, std::string_view text, float maxWidth) {
    TextLayout layout;
    std::u32string characters = decodeUtf8(text);
    // The `<=` gives an empty text one line and "a" with a line feed two.
    for (size_t start = 0; start <= characters.size();) {
        size_t end = std::min(characters.find('\n', start), characters.size());
        std::vector<Symbol> symbols = symbolsOf(typeface, characters.substr(start, end - start));
        std::span<Symbol> rest = symbols;
        do {
            rest = addLine(layout, typeface, rest, maxWidth);
        } while (!rest.empty());
        start = end + 1;
    }
    return layout;
}

}  // namespace engine
