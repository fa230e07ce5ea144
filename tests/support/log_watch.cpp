/*
 * Gathers what is logged during a test and judges it at the end. One state serves every LogWatch,
 * expectError and timesLogged, and its mutex guards it. A start clears that state and sends the
 * log into it; an end stops this, compares the errors with the expected texts, and clears it
 * again.
 */
#include "support/log_watch.h"

#include <gmock/gmock.h>

#include <mutex>
#include <set>

#include "engine/core/log.h"

namespace engine {
namespace {

/// What the running test has logged and expects. Messages may come from any thread.
struct Watched {
    std::mutex mutex;
    std::vector<std::pair<LogLevel, std::string>> messages;
    std::vector<std::string> expectedErrors;
};

Watched& watched() {
    static Watched instance;
    return instance;
}

bool contains(std::string_view message, std::string_view text) {
    return message.find(text) != std::string_view::npos;
}

}  // namespace

void LogWatch::OnTestStart(const testing::TestInfo&) {
    Watched& state = watched();
    {
        // Released before the log is redirected, because the callback locks the same mutex, which
        // is not recursive.
        const std::lock_guard lock(state.mutex);
        state.messages.clear();
        state.expectedErrors.clear();
    }
    redirectLog([&state](LogLevel level, const std::string& message) {
        const std::lock_guard lock(state.mutex);
        state.messages.emplace_back(level, message);
    });
}

void LogWatch::OnTestEnd(const testing::TestInfo&) {
    redirectLog(nullptr);
    Watched& state = watched();
    const std::lock_guard lock(state.mutex);
    // As a set, an error that is logged in each frame is reported once.
    std::set<std::string> errors;
    for (const auto& [level, message] : state.messages) {
        if (level == LogLevel::Error) errors.insert(message);
    }
    for (const std::string& error : errors) {
        // Part of a message is enough: "no bulb" covers "The lamp has no bulb", and one text can
        // cover several errors.
        const auto matches = [&](const std::string& text) { return contains(error, text); };
        if (std::ranges::none_of(state.expectedErrors, matches)) ADD_FAILURE() << "Unexpected error: " << error;
    }
    for (const std::string& text : state.expectedErrors) {
        // Only errors count here; a warning with the same text does not fulfil the expectation.
        EXPECT_THAT(errors, testing::Contains(testing::HasSubstr(text))) << "An expected error was not logged";
    }
    state.messages.clear();
    state.expectedErrors.clear();
}

void expectError(std::string text) {
    Watched& state = watched();
    const std::lock_guard lock(state.mutex);
    state.expectedErrors.push_back(std::move(text));
}

int timesLogged(std::string_view text) {
    Watched& state = watched();
    const std::lock_guard lock(state.mutex);
    // Counts messages, repeated ones included, but a message that contains the text twice counts
    // once.
    return static_cast<int>(
        std::ranges::count_if(state.messages, [&](const auto& entry) { return contains(entry.second, text); }));
}

}  // namespace engine
