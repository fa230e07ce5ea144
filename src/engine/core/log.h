#pragma once

#include <fmt/core.h>

#include <functional>
#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/core/error.h"
#include "engine/math/color.h"

namespace engine {

namespace detail {

std::string enumName(const std::type_info& type, int value);
std::string printable(Vec2 value);
std::string printable(Vec3 value);
std::string printable(Color value);

template <class T>
decltype(auto) printable(const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        return std::string_view(value ? "True" : "False");
    } else if constexpr (std::is_enum_v<T>) {
        return enumName(typeid(T), static_cast<int>(value));
    } else {
        return value;
    }
}

}  // namespace detail

/// The text with every byte that is not part of printable UTF-8 written as `\n`, `\t`, `\r` or `\xNN`, for a message
/// that quotes a file: raw control bytes would garble the terminal that shows it. Escaping twice changes nothing more.
std::string printableText(std::string_view text);

/// Fills each `{}` of the pattern. Booleans read True and False, enums their name, floats their shortest form.
/// A pattern without values is taken as it stands.
template <class... Values>
std::string formatText(std::string_view pattern, const Values&... values) {
    if constexpr (sizeof...(values) == 0) {
        return std::string(pattern);
    } else {
        return fmt::vformat(pattern, fmt::make_format_args(detail::printable(values)...));
    }
}

enum class LogLevel { Info, Warning, Error };
using LogListener = std::function<void(LogLevel, const std::string&)>;

/// Safe from any thread.
void writeLog(LogLevel level, const std::string& message);
/// Silences the log until the run ends.
void setLogEnabled(bool enabled);
/// Takes the messages in place of the console, even while the log is off. An empty function gives them back. Answers
/// the listener that it replaces, to be given its messages back in turn.
LogListener redirectLog(LogListener listener);

template <class... Values>
void logInfo(std::string_view pattern, const Values&... values) {
    writeLog(LogLevel::Info, formatText(pattern, values...));
}

template <class... Values>
void logWarning(std::string_view pattern, const Values&... values) {
    writeLog(LogLevel::Warning, formatText(pattern, values...));
}

template <class... Values>
void logError(std::string_view pattern, const Values&... values) {
    writeLog(LogLevel::Error, formatText(pattern, values...));
}

template <class... Values>
[[noreturn]] void throwError(std::string_view pattern, const Values&... values) {
    throw Error(formatText(pattern, values...));
}

/// Runs `work`. If it throws, logs `prefix` followed by the error's text and answers false.
template <class Work>
bool guarded(std::string_view prefix, Work&& work) {
    try {
        work();
        return true;
    } catch (const std::exception& error) {
        writeLog(LogLevel::Error, std::string(prefix) + error.what());
        return false;
    }
}

}  // namespace engine
