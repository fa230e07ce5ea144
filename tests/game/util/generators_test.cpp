/*
 * Checks the generators that fill a scene with copies while it is being authored, and the helpers
 * that pose an animator. Outside authoring the layout generators leave their children alone, while
 * pose levels work the other way round and need play mode.
 */
#include "game/util/animation_utils.h"
#include "game/util/layout_generators.h"
#include "game/util/pose_level_generators.h"
#include "support/scene_test.h"

namespace quellor {
namespace {

class GeneratorTest : public SceneTest {
protected:
    GeneratorTest() { writeContent("crate.yaml", "tag: Crate"); }

    void beginAuthoring() {
        // The restart makes the new mode take effect, so it comes second. Objects spawned earlier
        // belong to the old run and have to be spawned again.
        config.editMode = true;
        restart();
    }
};

constexpr char GRID[] = R"(
components: [{GenerateInGrid: {prefab: crate, count: [2, 1, 3], itemSize: 2}}]
children: {Old: {}}
)";

TEST_F(GeneratorTest, GeneratingReplacesChildrenOnlyWhileAuthoring) {
    auto grid = spawn<GenerateInGrid>(GRID);
    grid->regenerate();
    step();
    EXPECT_EQ(grid->transform().childCount(), 1);

    beginAuthoring();
    grid = spawn<GenerateInGrid>(GRID);
    grid->regenerate();
    ASSERT_EQ(grid->transform().childCount(), 6);
    // The last of 2 * 1 * 3 copies sits in cell (1, 0, 2), which an itemSize of 2 puts at (2, 0,
    // 4).
    EXPECT_THAT(grid->transform().child(5).position(), IsNear({2, 0, 4}));
    grid->clearOnGenerate = false;
    grid->regenerate();
    EXPECT_EQ(grid->transform().childCount(), 12);
}

TEST_F(GeneratorTest, CopiesAlongAPathFaceItsWay) {
    beginAuthoring();
    const auto row = spawn<GenerateAlongPath>(R"(
components:
  - PathSource: {bezier: {anchors: [[0, 0, 0], [10, 0, 0]]}}
  - GenerateAlongPath: {prefab: crate}
)");
    // Without a gap the copies could not be spaced, so it throws. A gap of 3 on a path of 10
    // places four, at 0, 3, 6 and 9.
    EXPECT_THROW(row->generate(), Error);
    row->gap = 3;
    row->generate();
    ASSERT_EQ(row->transform().childCount(), 4);
    EXPECT_THAT(row->transform().child(3).position(), IsNear({9, 0, 0}));
    EXPECT_THAT(row->transform().child(3).forward(), IsNear(RIGHT));
}

TEST_F(GeneratorTest, PoseLevelsAreNotGeneratedWhileAuthoring) {
    beginAuthoring();
    expectError("You can only generate pose level while in Play mode.");
    spawn<Generator>("components: [{PoseLevelGeneratorV2: {types: [LeftHand]}}]")->regenerate();
}

TEST_F(GeneratorTest, AnAnimatorIsFrozenPartWayThroughAPose) {
    const auto animator = spawn<Animator>("base: characters/woman");
    for (float time : {0.43f, 0.f}) {
        PoseLevelGenerator::setAnimatorPose(animator, "walk", time);
        // Time passes, yet the normalized time must stay as set, which shows that the animator is
        // frozen.
        advance(0.3f);
        EXPECT_EQ(AnimationUtils::getCurrentAnimatorClipName(animator), "walk");
        EXPECT_NEAR(AnimationUtils::getCurrentAnimatorNormalizedTime(animator), time, 1e-4f);
    }

    expectError("manually advancing animation: moonwalk");
    AnimationUtils::advanceAnimationByNormalizedTime(animator, "moonwalk", 0.5f, true);
    // The unknown clip is reported and leaves the animator at the 0 set by the last round of the
    // loop.
    EXPECT_EQ(AnimationUtils::getCurrentAnimatorTime(animator), 0);
}

}  // namespace
}  // namespace quellor
