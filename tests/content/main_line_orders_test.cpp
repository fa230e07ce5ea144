/*
 * Boots the game scene, gathers the level orders that the GameManager holds and compares how many
 * LevelDefinition components each of them yields. Some fields are objects already and others give
 * theirs through object(), so the table brings them to one type that a single lambda can count.
 */
#include "game/catalogue/level_definition_list.h"
#include "game/util/transform_utils.h"
#include "support/game_test.h"

namespace quellor {
namespace {

using MainLineOrders = GameTest;

// A shorter order starts the next pass part of the way in, and a longer one repeats levels: both without a word.
TEST_F(MainLineOrders, EveryOrderOfTheMainLineIsAsLongAsTheOthers) {
    bootToGameScene();
    const GameManager& flow = game();
    const std::vector<std::pair<const char*, Ref<Object>>> orders = {
        {"levelsAcompatibilityV0", flow.levelsAcompatibilityV0},
        {"levelsBcompatibilityV0", flow.levelsBcompatibilityV0},
        {"levelsAcompatibilityV1", flow.levelsAcompatibilityV1},
        {"levelsBcompatibilityV1", flow.levelsBcompatibilityV1},
        {"levelsCompatibilityV2", flow.levelsCompatibilityV2},
        {"levelsForVaryingProgression", flow.levelsForVaryingProgression->object()},
        {"levelsForVaryingProgressionAndMildLovePoses", flow.levelsForVaryingProgressionAndMildLovePoses->object()},
        {"levelsWithWeddingPhotoShoot", flow.levelsWithWeddingPhotoShoot->object()},
        {"levelsCompatibilityV4Seed1", flow.levelsCompatibilityV4Seed1->object()},
        {"levelsCompatibilityV4Seed2", flow.levelsCompatibilityV4Seed2->object()},
        {"levelsCompatibilityV4Seed3", flow.levelsCompatibilityV4Seed3->object()},
    };
    const auto length = [](const Ref<Object>& list) { return findAll<LevelDefinition>(list, 2, true).count(); };
    const int first = length(orders.front().second);
    // Equal counts would also hold if nothing were found in the lists, so the first must have at
    // least two levels.
    EXPECT_GT(first, 1);
    // The field name is streamed so that a failure tells which order differs from the first.
    for (const auto& [field, list] : orders) EXPECT_EQ(length(list), first) << field;
}

}  // namespace
}  // namespace quellor
