/*
 * Turns values and raw text into printable form and sends each message to one place: the
 * redirecting listener if there is one, otherwise stderr unless the log is off. One mutex covers
 * both the choice and the writing, so messages from several threads come out one at a time.
 */
#include "engine/core/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <atomic>
#include <mutex>

namespace engine {
namespace {

std::atomic<bool> enabled = true;
std::mutex logMutex;
LogListener redirection;

spdlog::logger makeConsole() {
    // The single-threaded sink is enough, as `writeLog` reaches it only under `logMutex`.
    spdlog::logger console("quellor", std::make_shared<spdlog::sinks::stderr_color_sink_st>());
    console.set_pattern("%T.%e %^%l%$: %v");
    return console;
}

/// How long the UTF-8 sequence at the start of `text` is, if it is a printable character: neither a control
/// character nor a surrogate, and at its shortest; 0 if not.
size_t printableLength(std::string_view text) {
    const auto byte = [&](size_t at) { return static_cast<unsigned char>(text[at]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80) return lead >= 0x20 && lead != 0x7f ? 1 : 0;
    const size_t length = lead < 0xc0 ? 0 : lead < 0xe0 ? 2 : lead < 0xf0 ? 3 : lead < 0xf8 ? 4 : 0;
    if (length == 0 || length > text.size()) return 0;
    // The mask keeps the payload bits of the lead byte. C3 A9 has length 2, so 0xc3 & 0x1f gives
    // 3, and the loop makes it 3 << 6 | 0x29 = 0xe9.
    char32_t point = lead & (0x7f >> length);
    for (size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xc0) != 0x80) return 0;
        point = point << 6 | (byte(i) & 0x3f);
    }
    // Indexed by length. C0 AF decodes to 0x2f, which is below 0x80 and so refused as longer than
    // it need be.
    constexpr char32_t SHORTEST[] = {0, 0, 0x80, 0x800, 0x10000};
    const bool valid = point >= SHORTEST[length] && point <= 0x10ffff && (point < 0xd800 || point > 0xdfff);
    // 0x80 to 0x9f are control characters as well.
    return valid && point >= 0xa0 ? length : 0;
}

}  // namespace

std::string printableText(std::string_view text) {
    std::string printable;
    printable.reserve(text.size());
    while (!text.empty()) {
        if (const size_t length = printableLength(text)) {
            printable += text.substr(0, length);
            text.remove_prefix(length);
            continue;
        }
        // Only one byte is escaped at a time, so a damaged sequence does not swallow the readable
        // text after it.
        const char byte = text.front();
        printable += byte == '\n'   ? "\\n"
                     : byte == '\t' ? "\\t"
                     : byte == '\r' ? "\\r"
                                    : fmt::format("\\x{:02x}", static_cast<unsigned char>(byte));
        text.remove_prefix(1);
    }
    return printable;
}

std::string detail::printable(Vec2 value) {
    return fmt::format("({}, {})", value.x, value.y);
}

std::string detail::printable(Vec3 value) {
    return fmt::format("({}, {}, {})", value.x, value.y, value.z);
}

std::string detail::printable(Color value) {
    return fmt::format("({}, {}, {}, {})", value.r, value.g, value.b, value.a);
}

void writeLog(LogLevel level, const std::string& message) {
    const std::lock_guard lock(logMutex);
    // The listener runs with the mutex held, so it must not log or call `redirectLog` itself.
    if (redirection) return redirection(level, message);
    if (!enabled) return;
    static spdlog::logger console = makeConsole();
    constexpr spdlog::level::level_enum LEVELS[] = {spdlog::level::info, spdlog::level::warn, spdlog::level::err};
    console.log(LEVELS[static_cast<int>(level)], spdlog::string_view_t(message));
}

void setLogEnabled(bool value) {
    enabled = value;
}

LogListener redirectLog(LogListener listener) {
    const std::lock_guard lock(logMutex);
    return std::exchange(redirection, std::move(listener));
}

}  // namespace engine
