#pragma once

#include <string>
#include <string_view>

namespace engine {

/// A malformed sequence becomes U+FFFD.
std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view text);
/// Upper-cases the letters of any alphabet, whatever the system's locale.
std::string toUpper(std::string_view text);
/// The length in UTF-16 code units, in which most emoji count twice.
int utf16Length(std::string_view text);

}  // namespace engine
