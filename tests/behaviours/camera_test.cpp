/*
 * Tests the camera framing from the sums up to the components that use it. The first test feeds
 * points straight to framePoints; the others share a main camera with a CameraMultiTarget and
 * change its targets, angles and padding through presets, setters and assigners. Since that
 * component glides towards its goal, tests either read its settings, which change at once or by a
 * tween, or count the frames and predict the camera's place.
 */
#include "behaviours/camera/camera_movers.h"
#include "behaviours/camera/camera_presets.h"
#include "behaviours/camera/framing.h"
#include "support/scene_test.h"

namespace quellor {
namespace {

using testing::ElementsAre;

TEST(Framing, FitsTheMoreDemandingAxisAndCentresOnBoth) {
    // At 60 degrees and aspect 0.5 the view's half-height is 0.577 of the distance and its
    // half-width 0.289. Points 2 apart across need 1 / 0.289 = 3.4641. The tilted case pads the
    // half-width to 1.5, so the distance is 5.196, which a pitch of 30 splits into 2.5981 up and
    // 4.5 back.
    const struct {
        List<Vec3> points;
        Framing framing;
        Vec3 expected;
    } cases[] = {
        {{{0, 0, 0}}, {{}, 60, 0.5f}, {0, 0, 0}},
        {{{-1, 0, 0}, {1, 0, 0}}, {{}, 60, 0.5f}, {0, 0, -3.4641f}},
        {{{0, 0, 0}, {0, 2, 0}}, {{}, 60, 0.5f, 0, 0, 1, 1}, {0, 1, -3.4641f}},
        {{{0, 0, 0}}, {{}, 60, 0.5f, 2, 0, 1, 0}, {-1, 0.5f, -3.4641f}},
        {{{-1, 0, 0}, {1, 0, 0}}, {euler(30, 0, 0), 60, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f}, {0, 2.5981f, -4.5f}},
    };
    for (const auto& [points, framing, expected] : cases) {
        EXPECT_THAT(framePoints(points, framing).Position, IsNear(expected));
    }
    // Without points there is nothing to centre on, so it throws.
    EXPECT_THROW(framePoints({}, {}), Error);
}

class CameraBehavioursTest : public SceneTest {
protected:
    Ref<CameraMultiTarget> framing =
        spawn<CameraMultiTarget>("{tag: MainCamera, components: [Camera, CameraMultiTarget]}");
    // Must stay below framing: members are made in this order, and Camera::main() needs the camera
    // spawned there.
    Ref<Camera> camera = Camera::main();

    Vec3 position() const { return camera->transform().position(); }
    void frame(CameraMultiTarget::Targets targets) {
        framing->SetTargets(CameraMultiTarget::SharedTargets(std::move(targets)));
    }

    List<std::string> targetNames() const {
        List<std::string> names;
        for (const Ref<Object>& target : *framing->GetTargets()) names.push_back(target->name());
        return names;
    }
};

TEST_F(CameraBehavioursTest, GlidesOncePerTickFromRestAndKeepsToItsSpeedCaps) {
    using enum CameraMultiTarget::UpdateType;
    frame({spawn("position: [100, 0, 0]")});
    for (const auto moment : {Update, FixedUpdate, EndOfFrame}) {
        framing->updateType = moment;
        // Back at the origin for each moment, the camera must cover the same 1.9 again. A speed
        // kept from the last tick, or a second move in the same frame, would carry it further.
        camera->transform().setPosition({});
        run->frame(Time::FIXED_DELTA);
        EXPECT_NEAR(position().x, 1.9f, 0.05f) << static_cast<int>(moment);
    }

    camera->transform().setPosition({});
    framing->Yaw = -90;
    framing->maxPositionDampSpeed = 10;
    framing->maxRotationDampSpeed = 100;
    run->frame(Time::FIXED_DELTA);
    // The cap of 10 over the smoothing time of 0.19 limits the distance to close to 1.9, of which
    // one tick covers 0.019.
    EXPECT_NEAR(position().x, 1.9f * 0.019f, 0.002f);
    // About 0.3 degrees of the way to -90. Angles read from 0 to 360, so turning the short way
    // below zero shows as 359.7.
    EXPECT_NEAR(camera->transform().eulerAngles().y, 360 - 23.75f * 0.0125f, 0.02f);
}

TEST_F(CameraBehavioursTest, GivesUpItsTargetsWhenOneIsDestroyed) {
    frame({spawn("position: [5, 0, 0]"), spawn("position: [9, 0, 0]")});
    // One of two targets goes while still listed. The camera then drops them both rather than
    // frame the one that is left.
    destroyNow((*framing->GetTargets())[1]);
    expectError("Error updating CameraMultiTarget ");
    step(10);
    // Once in ten frames: after the first error there are no targets left to fail on.
    EXPECT_EQ(timesLogged("Error updating"), 1);
    EXPECT_EQ(position(), Vec3());
}

TEST_F(CameraBehavioursTest, FramesTheVeryListItIsGivenWhileACopiedCameraHasItsOwn) {
    CameraMultiTarget::SharedTargets handed;
    framing->SetTargets(handed);
    // Added after the list was handed over, yet framed, so SetTargets keeps the caller's list and
    // not a copy.
    handed->push_back(spawn("position: [100, 0, 0]"));
    advance(0.1f);
    EXPECT_GT(position().x, 5);
    framing->GetTargets()->push_back(spawn("position: [-100, 0, 0]"));
    EXPECT_EQ(handed->count(), 2);
    framing->ClearTargets();
    // Clearing gives the camera a fresh list; emptying the shared one would take the targets from
    // its other holder.
    EXPECT_EQ(handed->count(), 2);
    EXPECT_TRUE(framing->GetTargets()->empty());

    const auto rig = spawn<CameraMultiTarget>(R"(
components: [CameraMultiTarget: {_targets: [Mark], updateCameraTransform: false}]
children: {Mark: {}})");
    const Ref<CameraMultiTarget> copy = instantiate(rig);
    // The copy's target is the Mark below the copy itself, not the one below the original.
    EXPECT_EQ((*copy->GetTargets())[0], Ref<Object>(copy->transform().findChild("Mark")->object()));
    copy->GetTargets()->clear();
    EXPECT_EQ(rig->GetTargets()->count(), 1);
}

TEST_F(CameraBehavioursTest, PresetsSnapOrEaseAndKeepTheTargetsWhenTheyListNone) {
    spawn(R"(
children:
  Star:
    position: [3, 0, 0]
    components:
      - CameraMultiTargetDefinition:
          {yaw: 20, cameraGameObjects: [.], assignOnStart: true, orientCameraImmediatelyWhenAssigned: true}
  Slow: {components: [CameraMultiTargetDefinitionV2: {yaw: 60, paddingUp: 4, smoothTransitionDuration: 2}]})");
    step();
    // A single step gets there, where gliding would have covered a small part of the 3 units.
    EXPECT_THAT(position(), IsNear({3, 0, 0}));
    at<CameraPreset>("Star")->removeCameraObject(at("Star"));

    at<CameraPreset>("Slow")->assignToCamera();
    advance(1);
    // Disabled half-way through the 2 s, and the values then stay where they were. The ease has
    // covered three quarters by then: yaw 20 + 0.75 × 40 = 50, padding 0.75 × 4 = 3.
    at("Slow")->setActive(false);
    advance(2);
    EXPECT_NEAR(framing->Yaw, 50, 0.5f);
    EXPECT_NEAR(framing->PaddingUp, 3, 0.05f);
    // Slow lists no objects, so the target that Star assigned stays.
    EXPECT_THAT(targetNames(), ElementsAre("Star"));
}

TEST_F(CameraBehavioursTest, BlendLineMixesItsPresetsOnlyWhenTheControlPointMoves) {
    spawn(R"(
components: [CameraBlendLine: {controlPoint: Point, fromCamera: From, centerCamera: Center, toCamera: To}]
children:
  Point: {}
  From: {components: [CameraMultiTargetDefinition: {pitch: -30}]}
  Center: {components: [CameraMultiTargetDefinition: {pitch: 10}]}
  To: {components: [CameraMultiTargetDefinition: {pitch: 20}]})");
    // At x = 0 the point has not moved, so the pitch keeps its 0 and does not take the centre's
    // 10. 0.25 is half-way from centre to To, (10 + 20) / 2 = 15, and -0.25 is half-way to From,
    // (10 - 30) / 2 = -10. Past the end, -0.75 holds at From's -30.
    for (const auto& [x, pitch] : {std::pair{0.f, 0.f}, {0.25f, 15.f}, {-0.25f, -10.f}, {-0.75f, -30.f}}) {
        at<Transform>("Point")->setPosition({x, 0, 0});
        step();
        EXPECT_FLOAT_EQ(framing->Pitch, pitch) << x;
    }
}

TEST_F(CameraBehavioursTest, SnapsOnlyFromFarAway) {
    // With the normal glide off, a change of position can come from the snap alone. The threshold
    // lies between 39.9 and 40.1.
    framing->updateCameraTransform = false;
    for (const auto& [x, expected] : {std::pair{39.9f, 0.f}, {40.1f, 40.1f}}) {
        frame({spawn(formatText("position: [{}, 0, 0]", x))});
        spawn("components: [OrientCameraImmediatelyWhenFar]");
        step();
        EXPECT_THAT(position(), IsNear({expected, 0, 0}));
    }
}

TEST_F(CameraBehavioursTest, SettersRestoreOrStopWhenDisabledHalfWay) {
    const Ref<Object> setters = spawn(R"(
components:
  - SetCameraFieldOfView: {targetFieldOfView: 20, duration: 2, unassignOnDisable: true}
  - SetCameraPadding: {setUp: true, paddingUp: 4, paddingLeft: 9, duration: 2, killTweenOnDisable: true}
  - SetCameraSmoothTime: {unassignOnDisable: true}
  - SetCameraCullingMask: {cullingMask: 1}
  - MovePitchTo: {targetPitch: 40, duration: 2, ease: Linear}
  - MoveYawBy: {moveBy: 30, duration: 2})");
    advance(1);
    EXPECT_LT(camera->fieldOfView, 40);
    EXPECT_FLOAT_EQ(framing->MoveSmoothTime, 0.075f);
    EXPECT_EQ(camera->cullingMask.bits, 1);

    // Disabled half-way, the setters part ways. The field of view, smoothing time and culling mask
    // go back to what they were; the padding stops at 2 of 4 and the pitch at 20 of 40; the yaw
    // still reaches its full 30.
    setters->setActive(false);
    advance(2);
    EXPECT_EQ(camera->fieldOfView, 60);
    EXPECT_FLOAT_EQ(framing->MoveSmoothTime, 0.19f);
    EXPECT_EQ(camera->cullingMask, LayerMask::ALL);
    EXPECT_NEAR(framing->PaddingUp, 2, 0.05f);
    // paddingLeft has a value in the YAML but its switch is not set, so it must have no effect.
    EXPECT_EQ(framing->PaddingLeft, 0);
    EXPECT_NEAR(framing->Pitch, 20, 0.5f);
    EXPECT_FLOAT_EQ(framing->Yaw, 30);
}

TEST_F(CameraBehavioursTest, AssignersFindLimbsOnceEachAndInOrder) {
    spawn(R"(
components: [Level]
children:
  Hero: {template: characters/woman}
  Limbs:
    components:
      - AssignIKEffectorsToCameraMultiTarget: {ik: ../Hero, effectors: [RightHand], assignAtEndOfFrame: false}
      - AssignAllActiveAnimatorLimbsToCameraMultiTarget: {keepExistingTargets: true, includeHead: true}
      - AssignAllActiveAnimatorsToCameraMultiTarget: {keepExistingTargets: true})");
    // The assigners run in the order listed. RightHand is there from the first, so the second adds
    // the other limbs and the head without repeating it, and the third adds Hero.
    EXPECT_THAT(targetNames(), ElementsAre("mixamorig:RightHand", "mixamorig:LeftFoot", "mixamorig:RightFoot",
                                           "mixamorig:LeftHand", "mixamorig:Head", "Hero"));
}

TEST_F(CameraBehavioursTest, FollowingClonesIgnoreHeightAndKeepToTheirSpeed) {
    spawn(R"(
components: [Level]
children:
  Jumper: {position: [0, 1, 0], components: [CameraSwapTargetsWithFollowingClonesSnapToY]})");
    frame({at("Jumper")});
    // Lets the targets be swapped for clones at the starting place before the jump.
    step(2);
    at<Transform>("Jumper")->setPosition({10, 11, 0});
    advance(1);
    // The target is now a clone that has gone 5 of the 10 units in 1 s and has stayed at height 1
    // despite the jump to 11.
    EXPECT_THAT((*framing->GetTargets())[0]->transform().position(), IsNear({5, 1, 0}, 0.2f));
}

TEST_F(CameraBehavioursTest, FlyingCameraKeepsAnUpwardTilt) {
    const auto flyer = spawn<FlyingCamera>("{rotation: [350, 40, 0], components: [FlyingCamera]}");
    step(2);
    // 350 is a tilt of -10 read from 0 to 360. Taken as a plain number and held to a pitch limit,
    // it would throw the camera to another angle.
    EXPECT_THAT(flyer->transform().eulerAngles(), IsNear({350, 40, 0}, 0.01f));
}

}  // namespace
}  // namespace quellor
