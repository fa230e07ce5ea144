/*
 * Checks components that move, turn, follow or snap objects, mostly by comparing a transform with
 * a worked-out value after a fixed time. Two tables run many components through the same small
 * scene from stage(), restarting between rows so that nothing carries over. The remaining tests
 * cover what a table row cannot: switching a component off and on, calling its methods, wrapping
 * around a loop, and snapping in edit mode.
 */
#include "behaviours/follow/followers.h"
#include "behaviours/motion/drifts.h"
#include "behaviours/paths/path_movers.h"
#include "behaviours/paths/path_snapping.h"
#include "support/scene_test.h"

namespace quellor {
namespace {

class MotionTest : public SceneTest {
protected:
    /// Thing is at (1, 0, 0) inside Box, at (0, 10, 0). Line runs along z. The component sits on Marker, at (4, 2, 6).
    Ref<Component> stage(const std::string& component) {
        // Thing starts at (1, 10, 0) in the world, because Box adds its own 10 in y. The paths in
        // the component string are resolved from the scene root when they start with a slash, and
        // a single dot means Marker.
        spawn(R"(
children:
  Box: {position: [0, 10, 0], children: {Thing: {position: [1, 0, 0]}}}
  Line: {components: [PathSource: {bezier: {anchors: [[0, 10, 0], [0, 10, 8]]}}]}
  Marker: {position: [4, 2, 6], rotation: [0, 90, 0], scale: 3, components: [)" +
              component + "]}");
        // Marker has just the one component, so the front one is the one under test.
        return at("Marker")->components().front().get();
    }

    static Transform& thing() { return findObject("Thing")->transform(); }
};

TEST_F(MotionTest, PutsAnObjectWhereEachMoverShouldAfterASecond) {
    // Expected places are in world space. A 2 s MoveTo is halfway after 1 s: (1, 10, 0) towards
    // (4, 2, 6) gives (2.5, 6, 3). In local space the same target gains Box's 10 and becomes (4,
    // 12, 6). Of the two MoveBy rows, the tween survives its component being disabled unless
    // killTweenOnDisable is set. The follower that needs a distance of 20 stays put, as Marker is
    // only about 10.4 away. The path tween covers a quarter of 8 units, so z is 2.
    const std::pair<std::string, Vec3> cases[] = {
        {"MoveTo: {movedObject: /Box/Thing, duration: 2}", {2.5f, 6, 3}},
        {"MoveTo: {movedObject: /Box/Thing, ignoreAxisY: true, multiplier: [2, 1, 0.5]}", {8, 10, 3}},
        {"MoveTo: {movedObject: /Box/Thing, localSpace: true}", {4, 12, 6}},
        {"MoveBy: {movedObject: /Box/Thing, moveBy: [0, 0, 3], disableThisRightAway: true}", {1, 10, 3}},
        {"MoveBy: {movedObject: /Box/Thing, moveBy: 3, disableThisRightAway: true, killTweenOnDisable: true}",
         {1, 10, 0}},
        {"MoveConstantly: {target: /Box/Thing, moveDelta: [0, 0, 2], multiplier: 2}", {1, 10, 4}},
        {"MoveTransformCharacterTo: {movedObject: /Box/Thing}", {4, 2, 6}},
        {"MoveConstantlyAroundCircle: {targetToSnap: /Box/Thing, smooth: false, rotateToMovement: true}", {4, 2, 6}},
        {"SmoothFollowTransform: {optionalMovedObject: /Box/Thing, target: ., moveToTargetOnEnable: false, ignoreX: "
         "true, ignoreY: true}",
         {1, 10, 1}},
        {"SmoothFollowTransform: {optionalMovedObject: /Box/Thing, target: ., moveToTargetOnEnable: false, "
         "distanceRequiredToMove: 20}",
         {1, 10, 0}},
        {"LimitDistanceBetweenObjects: {objectA: /Box, objectB: /Box/Thing, maxDistance: 0.5}", {0.5f, 10, 0}},
        {"LimitDistanceBetweenObjects: {objectA: /Box, objectB: /Box/Thing, updateType: FixedUpdate}", {1, 10, 0}},
        {"KeepTransformBetweenTwoTransforms: {target: /Box/Thing, betweenA: /, betweenB: .}", {2, 10, 3}},
        {"SetPosition: {targetTransform: /Box/Thing, localSpace: true}", {4, 12, 6}},
        {"SetTransformation: {target: /Box/Thing, animationDuration: 0.5}", {4, 2, 6}},
        {"SetParent: {child: /Box/Thing, parent: /, keepSameLocalPosition: true}", {1, 0, 0}},
        {"SetParentWithOrientation: {child: /Box/Thing, parent: /, orientation: ., waitForEndOfFrame: true}",
         {4, 2, 6}},
        {"ResetChildPositionAndMoveParent: {child: /Box/Thing, parent: /Box}", {1, 20, 0}},
        {"SyncTransforms: {from: ., to: /Box/Thing}", {4, 2, 6}},
        {"SnapToClosestPathPoint: {targetToSnap: /Box/Thing, pathSource: /Line, maxDistanceMovedPerSecond: 0.25}",
         {0.75f, 10, 0}},
        {"MoveConstantlyAlongPath: {targetToSnap: /Box/Thing, pathSource: /Line, smooth: false, movementDelta: 0.2}",
         {0, 10, 4}},
        {"MoveAlongPathWithTween: {movedObject: /Box/Thing, pathSource: /Line, duration: 4}", {0, 10, 2}},
        {"RollercoasterPath: {movedObject: /Box/Thing, speedCurve: [[0, 1]]}", {4, 2, 6}},
    };
    for (const auto& [component, place] : cases) {
        restart();
        stage(component);
        advance(1);
        EXPECT_THAT(thing().position(), IsNear(place, 0.01f)) << component;
    }
}

TEST_F(MotionTest, TurnsAnObjectAsEachTurnerShouldAfterASecond) {
    // RotateBy must pass through the whole 540 degrees, so halfway is 270 and not a shortest way
    // round. For RotateToFaceTarget, dropping y and z from (3, -8, 6) leaves +x, a yaw of 90, and
    // the offset adds 10. The path row expects no turn in spite of its rotationOffset.
    const std::pair<std::string, Vec3> cases[] = {
        {"RotateTo: {rotatedObject: /Box/Thing, duration: 2}", {0, 45, 0}},
        {"RotateBy: {target: /Box/Thing, angleDelta: [0, 540, 0], duration: 2}", {0, 270, 0}},
        {"RotateConstantly: {target: /Box/Thing, angleDelta: [10, 0, 0], multiplier: 3}", {30, 0, 0}},
        {"RotateToFaceTarget: {rotatedObject: /Box/Thing, targetToFace: ., ignoreAxis: {y: true, z: true}, offset: [0, "
         "10, 0]}",
         {0, 100, 0}},
        {"MaintainRotation: {optionalTransform: /Box/Thing, rotation: [0, 0, 20]}", {0, 0, 20}},
        {"MoveTransformCharacterTo: {movedObject: /Box/Thing, duration: 0.5, rotation: RotateAtEnd}", {0, 90, 0}},
        {"MoveAlongPathWithTween: {movedObject: /Box/Thing, pathSource: /Line, rotationOffset: [0, 0, 90]}", {0, 0, 0}},
    };
    for (const auto& [component, angles] : cases) {
        restart();
        stage(component);
        advance(1);
        // Comparing the angle between rotations makes equal turns match even when their Euler
        // angles differ, such as 270 and -90.
        EXPECT_LT(angleBetween(thing().rotation(), euler(angles)), 0.2f) << component;
    }
}

TEST_F(MotionTest, AFollowerTicksOnceAFrameHoweverItWasSwitched) {
    const auto follower = stage(
                              "SmoothFollowTransform: {optionalMovedObject: /Box/Thing, target: ., ignoreX: true, "
                              "ignoreY: true, moveToTargetOnEnable: false}")
                              .as<SmoothFollowTransform>();
    // Changes the update type on a running follower, which must replace the old tick and not add a
    // second one.
    follower->setUpdateType(SmoothFollowTransform::UpdateType::EndOfFrame);
    advance(1);
    EXPECT_NEAR(thing().position().z, 1, 0.02f);
    follower->setEnabled(false);
    advance(1);
    follower->setEnabled(true);
    advance(1);
    // One second enabled, one disabled and one enabled again add up to 2 units. Movement while
    // disabled, or a doubled tick after enabling, would carry Thing further.
    EXPECT_NEAR(thing().position().z, 2, 0.02f);
}

TEST_F(MotionTest, APickUpStillHappensAfterItsCheckWasSwitchedOff) {
    const auto pickUp =
        stage("PickUpObjectWhenClose: {hand: ., pickedUpObject: /Box/Thing, distance: 1, updateType: EndOfFrame}")
            .as<PickUpObjectWhenClose>();
    int calls = 0;
    pickUp->listeners.add(pickUp, [&] { ++calls; });
    step(2);
    pickUp->setEnabled(false);
    // Brings the hand onto the object while the check is off, so the distance condition holds but
    // nothing may happen yet.
    pickUp->transform().setPosition(thing().position());
    step(2);
    EXPECT_EQ(calls, 0);
    pickUp->setEnabled(true);
    // Several frames pass, yet the listener may fire once only, since the object is already in the
    // hand.
    step(3);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(thing().parent(), &pickUp->transform());
}

TEST_F(MotionTest, AnOrbitGlidesToAnAngleAtItsOwnHeight) {
    const auto orbit =
        stage("MoveConstantlyAroundCircle: {targetToSnap: /Box/Thing, radius: 2}").as<MoveConstantlyAroundCircle>();
    orbit->stop();
    orbit->moveToAngle(90);
    advance(2.1f);
    // The centre is Marker at (4, 2, 6). Angle 90 with radius 2 lies along +x, giving x = 6, and y
    // remains Thing's own 10 instead of Marker's 2.
    EXPECT_THAT(thing().position(), IsNear({6, 10, 6}));
}

TEST_F(MotionTest, AConveyorWrapsItsChildrenEvenly) {
    spawn(
        "{components: [PerpetuallyMovingObjects], children: {A: {}, B: {position: [2, 0, 0]}, C: {position: [4, 0, "
        "0]}}}");
    advance(1);
    // The figures fit a travel of 5 units. Three children spaced 2 apart make a loop of 6, so A
    // goes from 0 to 5, and C from 4 to 9, which wraps to 3.
    EXPECT_NEAR(at<Transform>("A")->position().x, 5, 0.01f);
    EXPECT_NEAR(at<Transform>("C")->position().x, 3, 0.01f);

    spawn("{components: [PerpetuallyMovingObjects: {localStartX: -1, localEndX: 3}], children: {Only: {}}}");
    advance(1);
    // A lone child has no spacing to derive a loop from, so the limits are given: -1 to 3 is 4
    // long, and 0 + 5 wraps to 1.
    EXPECT_NEAR(at<Transform>("Only")->position().x, 1, 0.01f);
}

TEST_F(MotionTest, SnapsOuterMarkersThatAreFarEnoughOntoTheNearestPath) {
    // Set before restart() so that the new scene starts in edit mode.
    config.editMode = true;
    restart();
    const auto generator = spawn<SnapToPathGenerator>(R"(
components: [BlendShapeLevel]
children:
  Snapper: {components: [SnapToPathGenerator: {sidePathDistanceSnappingThreshold: 2}]}
  Distant: {components: [PathSource: {bezier: {anchors: [[0, 0, 50], [10, 0, 50]]}}]}
  Ramp: {components: [PathSource: {bezier: {anchors: [[0, 0, 0], [10, 10, 0]], space: Xz}}]}
  Near: {position: [2, 2, 1], components: [PathSnappable]}
  Far: {position: [5, 5, 3], components: [PathSnappable], children: {Inner: {position: [0, 4, 0], components: [PathSnappable]}}}
)");
    generator->generate();
    // Near is 1 unit from Ramp, within the threshold of 2, so it is left where it is.
    EXPECT_THAT(at<Transform>("Near")->position(), IsNear({2, 2, 1}));
    // Far is 3 units away and snaps to (5, 5, 0). Inner carries the same marker but is nested, so
    // it just rides along, keeping its offset of 4 in y.
    EXPECT_THAT(at<Transform>("Far/Inner")->position(), IsNear({5, 9, 0}));
    // Ramp climbs at 45 degrees, but in Xz space the heading stays level.
    EXPECT_THAT(at<Transform>("Far")->forward(), IsNear(RIGHT));
    // Distant names no space in the scene, yet must have Xz after generate().
    EXPECT_EQ(at<PathSource>("Distant")->bezier.space, PathSpace::Xz);
}

}  // namespace
}  // namespace quellor
