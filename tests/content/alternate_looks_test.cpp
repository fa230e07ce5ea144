/*
 * Loads each shipped level and compares the alternate looks in it with the renderers they repaint.
 * A look passes if it finds its level, if its renderers lie inside that level, and if it brings as
 * many materials as each renderer has.
 */
#include "game/util/transform_utils.h"
#include "screens/level/alternate_styling.h"
#include "support/game_test.h"

namespace quellor {
namespace {

using ShippedAlternateLooks = GameTest;

// A shorter list would leave a character or a prop without some of its parts.
TEST_F(ShippedAlternateLooks, RepaintEverySlotOfTheirOwnLevelsRenderers) {
    int swaps = 0;
    for (const std::string& path : shippedLevels()) {
        const Ref<Object> level = load<Object>(path);
        for (const auto& look : findAll<AlternateStyling>(level, 20, true)) {
            EXPECT_TRUE(findLevelParent(look))
                << path << " keeps its look on the level's own object, where it finds no level";
            for (const AlternateStyling::Styling& styling : look->stylings) {
                // Ends the whole test, because the lines below dereference the renderer.
                ASSERT_TRUE(styling.renderer) << path;
                EXPECT_TRUE(styling.renderer->transform().isWithin(level->transform())) << path;
                EXPECT_EQ(styling.materials.size(), styling.renderer->materials.size())
                    << path << " " << styling.renderer->object().name();
                ++swaps;
            }
        }
    }
    // Fails if no look was found at all, when the loops would have checked nothing.
    EXPECT_GT(swaps, 0);
}

}  // namespace
}  // namespace quellor
