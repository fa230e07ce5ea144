#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace engine {

/// Listens to the log through each test of the program, and fails the test when it logs an error that it did not
/// expect, or does not log one that it did.
class LogWatch : public testing::EmptyTestEventListener {
public:
    void OnTestStart(const testing::TestInfo& test) override;
    void OnTestEnd(const testing::TestInfo& test) override;
};

/// An error containing `text` must be logged by the end of the running test, and may be logged any number of times.
void expectError(std::string text);
/// How many messages of any level contained `text` in the running test.
int timesLogged(std::string_view text);

}  // namespace engine
