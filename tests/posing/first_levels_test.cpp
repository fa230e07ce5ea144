/*
 * Plays four levels in the full game and checks that neither waiting nor a wrong pose wins them,
 * while the right pose does. The same running level goes through all three stages, so each stage
 * starts from what the last one left.
 */
#include "engine/render/renderer.h"
#include "game/util/transform_utils.h"
#include "playthrough/player.h"
#include "posing/ik/ik_guide_point.h"
#include "screens/level/ui_complete.h"
#include "support/game_test.h"

namespace quellor {
namespace {

class FirstLevels : public GameTest, public testing::WithParamInterface<const char*> {};

TEST_P(FirstLevels, IsWonOnlyByTheRightPose) {
    bootWith({std::string("levels/") + GetParam()});
    const Ref<Level> level = game().level;
    Player player;
    player.wait(4);
    EXPECT_FALSE(level->finished);

    const List<Ref<IKGuidePoint>> points = findAll<IKGuidePoint>(level);
    // Without points the loop would drag nothing, and the wrong pose would go untested.
    ASSERT_FALSE(points.empty());
    for (const Ref<IKGuidePoint>& point : points) {
        const Vec2 from = Player::onScreen(point->controlPoint->position());
        // Drags away from the target by 0.4 of the distance: a handle at 100 with its target at
        // 200 ends at 60.
        drag(from, from + (from - Player::onScreen(point->getTargetPosition())) * 0.4f, 20);
    }
    player.wait(3);
    EXPECT_FALSE(level->finished);

    player.winLevel();
    const auto face = find<SkinnedMeshRenderer>(level);
    const auto& shapes = face->mesh->blendShapes;
    const auto smile = std::ranges::find_if(shapes, [](const auto& shape) { return shape.name == "Smile_Pos"; });
    // The distance from the first shape is the index of the smile, which a win must raise to its
    // full weight.
    EXPECT_EQ(face->blendShapeWeight(smile - shapes.begin()), 100);
    EXPECT_TRUE(playUntil([] { return static_cast<bool>(game().ui.as<UIComplete>()); }, 3));
}

INSTANTIATE_TEST_SUITE_P(, FirstLevels,
                         testing::Values("pick_the_apple", "grannys_goal", "cover_your_ears", "catch_everything"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace quellor
