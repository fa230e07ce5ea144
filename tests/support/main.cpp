/*
 * Runs the program's tests with a LogWatch listening to each one.
 */
#include <gmock/gmock.h>

#include "support/log_watch.h"

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    // The list of listeners takes ownership.
    testing::UnitTest::GetInstance()->listeners().Append(new engine::LogWatch);
    return RUN_ALL_TESTS();
}
