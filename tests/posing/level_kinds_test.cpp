/*
 * Waits in each listed level and checks that it is not finished, then has the automatic player win
 * it in the same run.
 */
#include "playthrough/player.h"
#include "support/game_test.h"

namespace quellor {
namespace {

class LevelKinds : public GameTest, public testing::WithParamInterface<const char*> {};

TEST_P(LevelKinds, IsWonByDraggingAndNotByWaiting) {
    bootWith({std::string("levels/") + GetParam()});
    Player player;
    player.wait(10);
    EXPECT_FALSE(game().level->finished);
    EXPECT_NO_THROW(player.winLevel());
}

// Each value also becomes the test's name, so it may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(, LevelKinds,
                         testing::Values("say_cheese", "pump_it_up", "smell_the_flower", "put_your_feet_up",
                                         "grab_the_balloons", "onto_the_towel", "wipe_the_window", "pour_the_cereal"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace quellor
