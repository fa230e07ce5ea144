/*
 * Feeds printableText() valid text, control characters and malformed UTF-8, and compares the
 * escaped results. Printable multi-byte characters pass unchanged, while rejected bytes become \x
 * escapes one by one.
 */
#include <gmock/gmock.h>

#include "engine/core/log.h"

namespace engine {
namespace {

TEST(PrintableText, EscapesWhatIsNotPrintableUtf8AndKeepsTheRest) {
    const std::pair<std::string, std::string> cases[] = {
        {"plain \"words\" \\ 9", "plain \"words\" \\ 9"},
        {"caf\xc3\xa9 \xe2\x80\xaf \xf0\x9f\x8d\xa6", "caf\xc3\xa9 \xe2\x80\xaf \xf0\x9f\x8d\xa6"},
        {"\x1b[2J\x07", "\\x1b[2J\\x07"},
        {"a\nb\tc\rd", "a\\nb\\tc\\rd"},
        {std::string("zero\0", 5), "zero\\x00"},
        {"\x7f", "\\x7f"},
        {"\xc2\x9b"
         "31m",
         "\\xc2\\x9b31m"},
        {"\xff\xfe", "\\xff\\xfe"},
        {"\xc3", "\\xc3"},
        {"\xc3(", "\\xc3("},
        {"\x80", "\\x80"},
        {"\xc0\xaf", "\\xc0\\xaf"},
        {"\xed\xa0\x80", "\\xed\\xa0\\x80"},
        {"\xf4\x90\x80\x80", "\\xf4\\x90\\x80\\x80"},
        {"\xf8\x88\x80\x80\x80", "\\xf8\\x88\\x80\\x80\\x80"},
    };
    for (const auto& [text, printable] : cases) {
        EXPECT_EQ(printableText(text), printable);
        // Backslashes are left alone, so escaping twice gives the same text: the \x1b written by
        // the first pass is already printable.
        EXPECT_EQ(printableText(printableText(text)), printable);
    }
}

}  // namespace
}  // namespace engine
