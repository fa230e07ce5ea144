#pragma once

#include <string>
#include <vector>

#include "engine/ui/text/typeface.h"

namespace engine {

/// A text broken into lines. Lengths are in ems.
struct TextLayout {
    static constexpr float LINE_HEIGHT = 1.2f;
    static constexpr float BASELINE = 0.94f;  ///< Below the top of a line, so that capitals stand in its middle.
    static constexpr float EMOJI_WIDTH = 1.2f;

    /// One letter, or one emoji of any number of characters.
    struct Symbol {
        std::u32string characters;
        bool isEmoji = false;
        float advance = 0;
        float x = 0;  ///< From the start of its line.
    };
    struct Line {
        std::vector<Symbol> symbols;
        float width = 0;
    };

    std::vector<Line> lines;
    float width = 0;
    bool splitsAWord = false;  ///< A word was too long for a line of its own.

    float height() const { return lines.size() * LINE_HEIGHT; }
};

/// Breaks at line feeds, and at spaces where a line would pass `maxWidth`.
TextLayout layOutText(Typeface& typeface, std::string_view text, float maxWidth = INFINITY);

}  // namespace engine
