/*
 * Splits a command line into words and lets a handler test them in turn through one shared cursor.
 * The `is` forms put the cursor back to the start and the `and` forms go on from it, so a chain of
 * tests depends on its order. Numbers are checked while matching and parsed again when they are
 * fetched.
 */
#include "tools/console/debug_console_event.h"

#include <charconv>

namespace quellor {
namespace {

std::optional<int> parseInt(std::string_view word) {
    // from_chars accepts no leading plus, so "+5" loses it and gives 5, while "+-5" keeps it and
    // is refused.
    if (word.starts_with('+') && !word.starts_with("+-")) word.remove_prefix(1);
    int value = 0;
    const char* end = word.data() + word.size();
    const auto [stop, error] = std::from_chars(word.data(), end, value);
    // Refuses "12a", where parsing stops early, and also an empty word or a number too large for
    // int.
    return error == std::errc() && stop == end ? std::optional(value) : std::nullopt;
}

}  // namespace

// Begins with one empty word so that back() is valid from the first character.
DebugConsoleEvent::DebugConsoleEvent(std::string_view text) : words(1) {
    for (char character : text) {
        if (std::isspace(static_cast<unsigned char>(character))) {
            words.emplace_back();
        } else {
            words.back() += character;
        }
    }
}

bool DebugConsoleEvent::isString(std::string_view word) {
    iteratedIndex = 0;
    return andString(word);
}

bool DebugConsoleEvent::isInt() {
    iteratedIndex = 0;
    return andInt();
}

bool DebugConsoleEvent::isStrings(const List<std::string>& strings) {
    // The count is compared first, because std::equal would otherwise read past the last word.
    if (strings.count() > words.count() || !std::equal(strings.begin(), strings.end(), words.begin())) return false;
    iteratedIndex = strings.count();
    return true;
}

bool DebugConsoleEvent::andString(std::string_view word) {
    return hasWord() && words[iteratedIndex++] == word;
}

bool DebugConsoleEvent::andInt() {
    if (!hasWord() || !parseInt(words[iteratedIndex])) return false;
    ++iteratedIndex;
    return true;
}

int DebugConsoleEvent::getInt(int index) const {
    const std::optional<int> value = parseInt(words[index]);
    if (!value) throwError("Expected a whole number, found \"{}\"", printableText(words[index]));
    return *value;
}

std::string DebugConsoleEvent::remainingText() {
    std::string text;
    while (hasWord()) text += words[iteratedIndex++] + ' ';
    iteratedIndex = 0;
    return text;
}

}  // namespace quellor
