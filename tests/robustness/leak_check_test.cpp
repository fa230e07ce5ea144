#include "robustness/leak_check.h"

#include <gtest/gtest.h>

// Only a build with the address sanitizer can tell lost memory.
#if defined(__SANITIZE_ADDRESS__)
namespace quellor {
namespace {

/// Leaves no reference to the blocks but, perhaps, in a register or a slot of its own frame, which is gone on return.
[[gnu::noinline]] void loseMemory() {
    for (int i = 0; i < 8; ++i) *new volatile int = i;
}

TEST(LeakCheck, ReportsOnlyWhatWasLostSinceItWasLastAsked) {
    LeakCheck check;
    EXPECT_FALSE(check.hasLost());
    loseMemory();
    EXPECT_TRUE(check.hasLost());
    const std::vector<int> kept(64);
    EXPECT_FALSE(check.hasLost()) << "memory lost earlier is reported again";
    loseMemory();
    EXPECT_TRUE(check.hasLost());
    EXPECT_FALSE(check.hasLost());
}

}  // namespace
}  // namespace quellor
#endif
