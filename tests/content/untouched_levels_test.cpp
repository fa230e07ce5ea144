/*
 * Starts the shipped levels one after another, gives no input, and checks that none finishes or
 * brings up UIComplete by itself.
 */
#include "playthrough/player.h"
#include "screens/level/ui_complete.h"
#include "support/game_test.h"

namespace quellor {
namespace {

using ShippedLevels = GameTest;

TEST_F(ShippedLevels, NoneIsWonUntouched) {
    const std::set<std::string> paths = shippedLevels();
    bootWith({paths.begin(), paths.end()});
    int index = 0;
    for (const std::string& path : paths) {
        // The index is raised before use, so levels count from 1 in the order of the sorted paths.
        game().start(game().debugLoadLevel(++index));
        Player().wait(10);
        ASSERT_EQ(game().level->levelIndex, index) << path;
        EXPECT_FALSE(game().level->finished || game().ui.as<UIComplete>()) << path;
    }
    EXPECT_GT(index, 24);
}

}  // namespace
}  // namespace quellor
