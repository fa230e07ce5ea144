/*
 * Posts finger events at pixels that match points in the world and checks where each guide point's
 * Control child ends up, or whether the point holds a touch. Levels are put together from one-line
 * handles or written out as YAML. With one finger a point trails its finger by a move, which
 * decides how many moves a test must send before it looks.
 */
#include "posing/dragging_test.h"
#include "posing/guide/guide_point_companions.h"
#include "posing/touch/input_manager.h"

namespace quellor {
namespace {

class Dragging : public DraggingTest {
protected:
    // Gives one entry of a level's YAML, indented and ended by a line break, so that entries can
    // be joined with +. Doubled braces come out as single ones. `plane` may carry its own fields,
    // as in "TouchPlane: {movementScale: 2}".
    static std::string handle(const std::string& name, float x, const std::string& plane = "TouchPlane") {
        return formatText(
            "  {}: {{position: [{}, 0, 0], components: [{}, GuidePoint: {{controlPoint: Control}}], "
            "children: {{Control: {{}}}}}}\n",
            name, x, plane);
    }

    Vec3 placeOf(const std::string& name) const { return at<Transform>(name + "/Control")->position(); }
};

TEST_F(Dragging, APlaneShapesTheMovementOfItsPoint) {
    // A jump of 3 moves the point by 1, and 0.6 at a scale of 2 gives 1 rather than 1.2. That is
    // no edge of the plane, since under a limit per second the same jump gets to 1.1.
    const struct {
        const char* plane;
        Vec2 finger;
        Vec3 expected;
    } cases[] = {
        {"TouchPlane", {0.6f, 0.3f}, {0.6f, 0.3f, 0}},
        {"TouchPlane", {3, 0}, {1, 0, 0}},
        {"TouchPlane: {movementScale: 2}", {0.6f, 0}, {1, 0, 0}},
        {"TouchPlane: {ignoreAxisX: true}", {0.6f, 0.3f}, {0, 0.3f, 0}},
        {"TouchPlane: {ignoreTouches: true}", {0.6f, 0.3f}, {}},
        {"TouchPlane: {touchListenersEnabled: true}", {0.6f, 0.3f}, {}},
        {"TouchPlane: {maxMovementDistancePerSecond: 6}", {3, 0}, {1.1f, 0, 0}},
        {"TouchLine", {0.5f, 1}, {0.5f, 0.3f, 0}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.plane);
        playLevel(handle("A", 0, each.plane));
        grab({});
        moveTo(each.finger);
        step(10);
        EXPECT_THAT(placeOf("A"), IsNear(each.expected));
        lift();
        // Every row calls its point A, so the old level goes before the next is played.
        destroyNow(level->object());
    }
}

TEST_F(Dragging, OneFingerIsFollowedOneMoveLateAndASecondIsIgnored) {
    playLevel(handle("A", 0));
    grab({});
    grab({2, 2}, 1);
    touchMove(pixel({2, 3}), 1);
    touchMove(pixel({0.5f, 0}));
    // The first move has not shown yet; the second brings the point to 0.5, where the first one
    // was, and not to 0.9. Finger 1 leaves no trace in either check.
    EXPECT_THAT(placeOf("A"), IsNear({}));
    touchMove(pixel({0.9f, 0}));
    EXPECT_THAT(placeOf("A"), IsNear({0.5f, 0, 0}));
}

TEST_F(Dragging, ACanceledTouchLetsGoAndARefusedOneNeverGrabs) {
    playLevel(handle("A", 0));
    grab({});
    ASSERT_TRUE(at<GuidePoint>("A")->isTouchDown);
    input().post(FingerEvent{0, TouchPhase::Canceled, pixel({})});
    step();
    EXPECT_FALSE(at<GuidePoint>("A")->isTouchDown);

    level->inputManager->inputEnabled = false;
    slide({}, {1, 0});
    EXPECT_THAT(placeOf("A"), IsNear({}));
}

TEST_F(Dragging, ATouchThatMissesThePlaneDoesNotPullThePointToTheOrigin) {
    playLevel(handle("A", 2));
    grab({2, 0});
    // Turned by 90 degrees, the plane is edge-on and the touch finds no place on it. The handle
    // stands at x = 2 so that a fall to the origin would show.
    at<Transform>("A")->setEulerAngles({0, 90, 0});
    moveTo({2, 1});
    EXPECT_THAT(placeOf("A"), IsNear({2, 0, 0}));
    lift();
    grab({2, 0});
    EXPECT_FALSE(at<GuidePoint>("A")->isTouchDown);
}

TEST_F(Dragging, OnlyTheNearestPointKeepsATouchUnlessTheLevelSaysOtherwise) {
    // From a touch at 0, A is 0.3 away while B and Twin are both 0.2 away. The tie must leave a
    // single holder, B, which comes first in the level.
    playLevel(handle("A", -0.3f) + handle("B", 0.2f) + handle("Twin", 0.2f));
    const auto held = [&] {
        grab({});
        std::string names;
        for (const auto& point : level->guidePoints) names += point->isTouchDown ? point->name() : "";
        // Lifted before returning, so that the next call starts with no point held.
        lift();
        return names;
    };
    EXPECT_EQ(held(), "B");
    level->setCancelOverlappingTouches(false);
    EXPECT_EQ(held(), "ABTwin");
}

TEST_F(Dragging, TwoFingersEachDriveTheirOwnPoint) {
    playWithTwoFingers(handle("A", -2) + handle("B", 2));
    grab({-2, 0}, 0);
    grab({2, 0}, 1);
    touchMove(pixel({-2, 0.5f}), 0);
    touchUp(pixel({-2, 0.5f}), 0);
    touchMove(pixel({2, -0.7f}), 1);
    // With two fingers a single move is enough to bring a point to its finger; there is no lag of
    // one move here.
    EXPECT_THAT(placeOf("A"), IsNear({-2, 0.5f, 0}));
    EXPECT_THAT(placeOf("B"), IsNear({2, -0.7f, 0}));
}

TEST_F(Dragging, APlaneThatWasOffWhenItsFingerLiftedTakesAnother) {
    playWithTwoFingers(handle("A", 0));
    grab({}, 0);
    // Finger 0 holds the point when its plane goes off and is not lifted afterwards. The lift that
    // comes meanwhile is finger 1's, away at {3, 3}, and once the plane is on again finger 1 must
    // be able to take the point.
    at<TouchPlane>("A")->setEnabled(false);
    grab({3, 3}, 1);
    touchUp(pixel({3, 3}), 1);
    at<TouchPlane>("A")->setEnabled(true);
    grab({}, 1);
    touchMove(pixel({0.5f, 0}), 1);
    EXPECT_THAT(placeOf("A"), IsNear({0.5f, 0, 0}));
}

TEST_F(Dragging, ARigidBodyGetsEveryMoveBetweenPhysicsSteps) {
    playLevel(R"(
  A:
    components: [TouchPlane, GuidePoint: {controlPoint: Control}]
    children: {Control: {components: [Rigidbody: {isKinematic: true}]}}
)");
    grab({});
    // Thirty moves of 0.05 add up to 1.5. A kinematic body reaches its new place in a physics
    // step, so moves that come between two steps must add up: losing one would leave it 0.05
    // short, well over the 0.01 allowed.
    for (int i = 1; i <= 30; ++i) touchMove(pixel({i * 0.05f, 0}));
    moveTo({1.5f, 0});
    step(3);
    EXPECT_THAT(placeOf("A"), IsNear({1.5f, 0, 0}, 0.01f));
}

TEST_F(Dragging, AWalkingPointHeadsForATapAtItsOwnSpeed) {
    playLevel(R"(
  A:
    components: [TouchPlane, MoveToTouchGuidePoint: {controlPoint: Control, movementSpeed: 2}]
    children: {Control: {}}
)");
    tap(pixel({3, 0}));
    advance(1);
    EXPECT_THAT(placeOf("A"), IsNear({2, 0, 0}, 0.05f));
    // At a speed of 2 another second would carry it to 4, but it stops at the tapped 3.
    advance(1);
    EXPECT_THAT(placeOf("A"), IsNear({3, 0, 0}));
}

}  // namespace
}  // namespace quellor
