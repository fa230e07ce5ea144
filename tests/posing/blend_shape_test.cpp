/*
 * Plays small scenes written as text and checks how dragging a slider changes a mesh's blend shape
 * weights, the progress of its point and the steps that wait for it. Most scenes join a hero,
 * whose body holds the weights, with sliders that point at that body. The tests then either touch
 * the screen or place a handle directly, and let frames pass before they read the result. Half a
 * slider is 2 units of the world and stands for a weight of 100, so on a plain line one unit is
 * worth 50.
 */
#include "posing/blendshape/blend_shape_cut_scene.h"
#include "posing/blendshape/blend_shape_guide_point.h"
#include "posing/blendshape/blend_shape_progress.h"
#include "posing/blendshape/blend_shape_saver.h"
#include "posing/dragging_test.h"

namespace quellor {
namespace {

/// Sliders are 4 long and lie along x, with their middles at x = 0.
class BlendShapeTest : public DraggingTest {
protected:
    // The weights go between the braces of a map as they are, so an empty string authors none.
    static std::string hero(const std::string& weights) {
        return "  Hero: {template: models/woman, components: [BlendShapeModel], children: {Body: {components: "
               "[SkinnedMeshRenderer: {blendShapes: {" +
               weights + "}}]}}}\n";
    }

    // `line` holds options for the guide line and `point` options for the guide point. Doubled
    // braces come out of formatText as single ones.
    static std::string slider(const std::string& name, float y, const std::string& line,
                              const std::string& point = "") {
        return formatText(
            "  {}: {{template: levels/common/shape_point, position: [0, {}, 0], scale: 4, components: "
            "[BlendShapeGuidePoint: {{{}}}], children: {{Line: {{components: [BlendShapeGuideLine: "
            "{{skinnedMeshRenderer: /Hero/Body, {}}}]}}}}}}\n",
            name, y, point, line);
    }

    float weight(const std::string& shape) const {
        const auto skin = at<SkinnedMeshRenderer>("Hero/Body");
        return skin->blendShapeWeight(skin->mesh->blendShapeIndex(shape));
    }

    // Skips the touch handling. `x` is local to a slider scaled by 4, so the line runs from -0.5
    // to 0.5, and 0.25 is one unit of the world.
    void put(const std::string& point, float x) {
        at<Transform>(point + "/Control")->setLocalPosition({x, 0, 0});
        step();
    }
};

TEST_F(BlendShapeTest, TheAuthoredWeightsBecomeTheGoalAndDraggingMorphsTowardsIt) {
    playLevel(hero("Smile_Pos: 60") + slider("Smile", 0, "blendShapeName: Smile"));
    const auto point = at<BlendShapeGuidePoint>("Smile");
    // The authored 60 is taken as the goal and the shape starts from 0. Progress counts what is
    // left, so 1 is the start and 0 the goal.
    EXPECT_EQ(weight("Smile_Pos"), 0);
    EXPECT_FLOAT_EQ(point->getProgress(), 1);

    slide({1, 0}, {2, 0});
    lift();
    EXPECT_EQ(weight("Smile_Pos"), 0) << "the touch was too far from the handle";

    // The finger goes beyond the end and off the line, but the handle stops at the end, x = -2,
    // and stays at y = 0.
    slide({0, 0}, {-3, 1});
    lift();
    EXPECT_NEAR(weight("Smile_Neg"), 100, 0.1f);
    EXPECT_THAT(point->controlPoint->position(), IsNear({-2, 0, 0}, 0.1f));

    // 1.2 of the 2 units is 60 per cent, just the authored weight. Crossing the middle also has to
    // clear the negative shape.
    slide({-2, 0}, {1.2f, 0});
    step();
    EXPECT_NEAR(weight("Smile_Pos"), 60, 1);
    EXPECT_EQ(weight("Smile_Neg"), 0);
    EXPECT_EQ(point->getProgress(), 0);
}

TEST_F(BlendShapeTest, EachKindOfLineWritesItsOwnWeight) {
    const struct {
        const char* line;
        float x, weight;
    } cases[] = {
        {"blendShapeName: Nose_Pos, centered: true", -0.25f, 50}, {"blendShapeName: Nose, reversed: true", 0.1f, 80},
        {"blendShapeName: Nose, blendShapeScale: 0.5", 0.9f, 50}, {"positionBlendShapeName: Nose_Pos", -0.4f, 0},
        {"blendShapeName: Tail, centered: true", 0.4f, 0},
    };
    for (const auto& [line, x, expected] : cases) {
        playLevel(hero("") + slider("Point", 0, line));
        put("Point", x);
        EXPECT_NEAR(weight("Nose_Pos"), expected, 0.01f) << line;
        // Clears the scene, so that the next case does not find this one's objects under the same
        // paths.
        destroyNow(level->object());
    }
}

TEST_F(BlendShapeTest, TwoFingersDragTwoPointsAtOnce) {
    playWithTwoFingers(hero("") + slider("Smile", 0, "blendShapeName: Smile") +
                       slider("Nose", 3, "blendShapeName: Nose"));
    grab({0, 0}, 0);
    grab({0, 3}, 1);
    // The moves of the two fingers alternate, so both drags are under way at once. Each ends one
    // unit from the middle, in opposite directions, for 50 on opposite shapes.
    for (const float x : {0.5f, 1.f}) {
        touchMove(pixel({x, 0}), 0);
        touchMove(pixel({-x, 3}), 1);
    }
    step();
    EXPECT_NEAR(weight("Smile_Pos"), 50, 1);
    EXPECT_NEAR(weight("Nose_Neg"), 50, 1);
}

TEST_F(BlendShapeTest, OneTouchOverTwoPointsTakesTheNearer) {
    playLevel(hero("") + slider("Smile", 0, "blendShapeName: Smile") + slider("Nose", 0.5f, "blendShapeName: Nose"));
    // The touch is 0.3 from Smile's handle and 0.2 from Nose's.
    slide({0, 0.3f}, {1, 0.3f});
    step();
    EXPECT_EQ(weight("Smile_Pos"), 0);
    EXPECT_NEAR(weight("Nose_Pos"), 50, 1);
}

TEST_F(BlendShapeTest, ASharedPlaneIsSwitchedOffOnlyByItsLastPoint) {
    // Takes away each point's own plane, which leaves both to depend on the parent's.
    const std::string own = "components: [TouchPlane: {remove: true}]";
    playLevel(hero("") + "  Plane: {components: [TouchPlane], children: {A: {template: levels/common/shape_point, " +
              own + "}, B: {template: levels/common/shape_point, " + own + "}}}\n");
    at<GuidePoint>("Plane/A")->autocomplete(0.1f);
    advance(0.3f);
    // B still needs the plane after A is done.
    EXPECT_TRUE(at<TouchPlane>("Plane")->enabled());
    at<GuidePoint>("Plane/B")->autocomplete(0.1f);
    advance(0.3f);
    EXPECT_FALSE(at<TouchPlane>("Plane")->enabled());
}

TEST_F(BlendShapeTest, ASavedStateMovesTheHandlesToItsWeightsEvenWhileHiddenOrCentred) {
    playLevel(hero("Smile_Pos: 100") +
              slider("Smile", 0, "blendShapeName: Smile", "onlyShowBlendShapesWhenTouchDown: true") +
              slider("Nose", 3, "blendShapeName: Nose_Pos, centered: true") + R"(
  Saver:
    components:
      - BlendShapeSaver
      - BlendShapeSavedState: {renderer: /Hero/Body, names: [Smile_Neg, Nose_Pos], values: [50, 80]}
)");
    // A weight of 50 on the negative shape is half of 2 units to the left, and 80 on the centred
    // line is 1.6 to the right.
    EXPECT_THAT(at<Transform>("Smile/Control")->position(), IsNear({-1, 0, 0}));
    EXPECT_THAT(at<Transform>("Nose/Control")->position(), IsNear({1.6f, 3, 0}));
    // This puts the handle at 0.5 in the world. From the restored -1 to the goal at 2 that leaves
    // 1.5 of 3 units, about half; measured from the middle it would be 1.5 of 2.
    put("Smile", 0.125f);
    EXPECT_NEAR(at<GuidePoint>("Smile")->getProgress(), 0.44f, 0.01f) << "measured from the restored pose";
}

TEST_F(BlendShapeTest, ATransformLineTurnsFromTheAuthoredRotationEvenOntoAnUnturnedEnd) {
    playLevel(R"(
  Needle: {rotation: [0, 0, 20]}
  High: {rotation: [0, 0, 80]}
  Point:
    template: levels/common/shape_point
    children:
      Line:
        components:
          - TransformGuideLine: {replaces: BlendShapeGuideLine, centered: true, movedObject: /Needle,
                                 positiveLocalTransform: /High, negativeLocalTransform: /}
)");
    // The negative end is unturned: past it the needle turns all the way to a roll of 0, and does not fall back to 20.
    for (const auto& [x, roll] : {std::pair{0.f, 20.f}, {0.25f, 50.f}, {-0.25f, 10.f}, {-0.6f, 0.f}, {0.f, 20.f}}) {
        put("Point", x);
        step(2);
        // Brings the angle into the range from -180 to 180, so that a roll of 359.95 counts as
        // near 0.
        EXPECT_NEAR(std::remainder(at<Transform>("Needle")->eulerAngles().z, 360.f), roll, 0.1f) << x;
    }
}

TEST_F(BlendShapeTest, MovementEitherWayAddsUpAndTheStepLeavesOnce) {
    playLevel(hero("Smile_Pos: 100") + slider("Smile", 0, "blendShapeName: Smile, lenienceRatio: 0") + R"(
  Step:
    components:
      - BlendShapeAccumulatedMovementProgressProvider: {targetAccumulateProgress: 2, delayBeforeFinish: 0}
      - BlendShapeCutScene: {progressProvider: ., next: ../Next}
  Next: {active: false, components: [CutScene]}
)");
    int told = 0;
    at<BlendShapeCutScene>("Step")->advanceListeners.add(level, [&] { ++told; });
    // From the middle to the end counts as 1, half of the target of 2. Going back adds another 1,
    // though the handle is then where it began.
    put("Smile", 0.5f);
    EXPECT_FLOAT_EQ(at<GuidePoint>("Smile")->getProgress(), 0.5f);
    put("Smile", 0);
    advance(0.4f);
    // The step is already on its way out here, so pressing Continue must not make it leave a
    // second time; `told` checks that below.
    at<CutScene>("Step")->advanceCutSceneByContinueButton();
    // In between, the old step's slider is already hidden and the next step is not yet shown.
    EXPECT_FALSE(at("Smile")->activeSelf());
    EXPECT_FALSE(at("Next")->activeSelf());
    advance(0.5f);
    EXPECT_TRUE(at("Next")->activeSelf());
    EXPECT_EQ(told, 1);
}

}  // namespace
}  // namespace quellor
