#include "support/log_watch.h"

#include <gtest/gtest-spi.h>

#include "engine/core/log.h"

namespace engine {
namespace {

// The program's own watch has listened since this plain test began. A second watch shares what it heard, and ends the
// test early for it, so that the failure can be caught here; it then listens again for the test's real end.
TEST(LogWatch, FailsAPlainTestForAnErrorThatItDidNotExpectOrThatNeverCame) {
    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    LogWatch watch;
    EXPECT_NONFATAL_FAILURE(
        {
            logError("The lamp has no bulb");
            watch.OnTestEnd(test);
        },
        "Unexpected error: The lamp has no bulb");
    watch.OnTestStart(test);
    EXPECT_NONFATAL_FAILURE(
        {
            expectError("The lamp has no bulb");
            watch.OnTestEnd(test);
        },
        "An expected error was not logged");
    watch.OnTestStart(test);
    expectError("The lamp has no bulb");
    logError("The lamp has no bulb: the real end finds it expected");
}

}  // namespace
}  // namespace engine
