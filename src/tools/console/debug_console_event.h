#pragma once

#include "game/prelude.h"

namespace quellor {

/// One typed command: its words, and a cursor that a handler moves along them.
///
///     if (command.isString("level") && command.andInt()) load(command.popInt());
class DebugConsoleEvent {
public:
    List<std::string> words;
    int iteratedIndex = 0;  ///< Of the next word.

    /// Every white-space character ends a word, so two in a row leave an empty one.
    explicit DebugConsoleEvent(std::string_view text);

    // The `is` forms begin again at the first word.
    bool isString(std::string_view word);
    bool isInt();
    /// Whether the command begins with these words; if so, the cursor stands after them.
    bool isStrings(const List<std::string>& strings);
    /// Consumes the word, matching or not.
    bool andString(std::string_view word);
    /// Consumes the word only when it is a number.
    bool andInt();

    /// Steps back and reads the word there. Both throw unless there is a word and it is a number.
    int popInt() { return getInt(--iteratedIndex); }
    int getInt(int index) const;
    /// The words from the cursor on, each followed by a blank. The cursor goes back to the start.
    std::string remainingText();

private:
    bool hasWord() const { return iteratedIndex >= 0 && iteratedIndex < words.count(); }
};

}  // namespace quellor
