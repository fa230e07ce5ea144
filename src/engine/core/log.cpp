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
    spdlog::logger console("quellor", std::make_shared<spdlog::sinks::stderr_color_sink_st>());
    console.set_pattern("%T.%e %^%l%$: %v");
    return console;
}

}  // namespace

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
