/*
 * Builds small levels or single objects from YAML, works one prop in each by touch or by direct
 * calls, and lets game time pass before looking at the result. Timing carries much of the meaning:
 * several checks come in pairs, one before an effect is due and one after it, so changing a
 * duration in the YAML means changing the advances too.
 */
#include "behaviours/camera/camera_multi_target.h"
#include "behaviours/triggers/event_triggers.h"
#include "engine/physics/physics.h"
#include "game/util/transform_utils.h"
#include "posing/dragging_test.h"
#include "posing/props/effect_props.h"
#include "posing/props/hand.h"
#include "posing/props/handled_props.h"
#include "posing/props/sniper.h"
#include "posing/props/wedding_veil.h"

namespace quellor {
namespace {

using PropTest = DraggingTest;

TEST_F(PropTest, TheSightShootsOneTargetAfterAnotherWithAReloadBetween) {
    playLevel(R"(
  Left: {position: [-2, 0, 3], components: [BoxCollider, TriggerEvent]}
  Right: {position: [2, 0, 3], components: [BoxCollider, TriggerEvent]}
  Aim:
    components:
      - TouchPlane
      - SniperGuidePoint: {controlPoint: Control, shootingDuration: 1}
      - TriggerEventOnRaycastCollisionFromScreen:
          target: Control
          targetListeners: {target: /Screen, call: SniperGuidePointUI.focusOnTarget}
    children: {Control: {}}
  Screen:
    template: ui/canvas
    components: [SniperGuidePointUI: {guidePoint: /Aim, sight: Sight, maskBg: Sight/Mask, loadingProgressCirclePrefab: Circle}]
    children:
      Sight: {template: ui/icon, children: {Mask: {template: ui/icon}}}
      Circle: {template: ui/icon, active: false, components: [LoadingProgressCircle: {image: ., bgImage: .}]}
)");
    std::string shot;
    // Both targets append to one string, so it shows the order of the shots and would also show a
    // target hit twice.
    for (const auto name : {"Left", "Right"}) at<TriggerEvent>(name)->listener.add(level, [&, name] { shot += name; });
    slide({0, 0}, {-2, 0});
    advance(0.5f);
    EXPECT_EQ(shot, "");
    EXPECT_NEAR(at<RectTransform>("Screen/Sight")->screenCenter().x, pixel({-2, 0}).x, 2);
    // The 0.5 before was short of the shootingDuration of 1; with this 0.7 the aim has lasted at
    // least 1.2, and the shot has fallen.
    advance(0.7f);
    EXPECT_EQ(shot, "Left");

    const auto screen = at<SniperGuidePointUI>("Screen");
    // Asked for straight after a shot, a new target is refused. The wait of 2 that follows lets
    // the reload end, so that the slide to Right can focus on it.
    screen->focusOnTarget(at<Transform>("Right"));
    EXPECT_FALSE(screen->focusedTarget);
    advance(2);
    slide({-2, 0}, {2, 0});
    advance(0.3f);
    EXPECT_EQ(at<Image>("Screen/Circle")->color.a, 1);
    advance(1);
    EXPECT_EQ(shot, "LeftRight");
}

TEST_F(PropTest, CerealFallsFromTheBoxWhileItMovesUntilItIsEmpty) {
    playLevel(R"(
  Box:
    position: [5, 9, 0]
    components: [CerealBox: {spawnBounds: ., cerealPiecePrefab: levels/common/cereal_piece}, MeshRenderer: {mesh: primitives/cube}]
)");
    const auto box = at<CerealBox>("Box");
    box->setShouldPourCereal(true);
    step(2);
    EXPECT_THAT(find<Rigidbody>(level)->position(), IsNear({5, 9, 0}, 0.9f));
    // Standing still adds nothing to the one piece that is already out.
    advance(0.5f);
    EXPECT_EQ(findAll<Rigidbody>(level).count(), 1);
    // The moves carry the box 250 * 0.08 = 20 units. They add 100 pieces to the first one, hence
    // 101 and not a piece for each of the 250 steps.
    for (int i = 0; i < 250; ++i) {
        box->transform().translate(RIGHT * 0.08f);
        step();
    }
    EXPECT_EQ(findAll<Rigidbody>(level).count(), 101);
}

TEST_F(PropTest, APimpleBurstsOnlyWhenHitAndItsEffectOutlivesIt) {
    playLevel(R"(
  Skin:
    components: [TouchPlane]
    children:
      Pimple:
        components: [Pimple: {explosionEffect: Burst}, MeshRenderer: {mesh: primitives/sphere}]
        children: {Burst: {active: false}}
)");
    // Held from the start, because the burst must end up active in the hierarchy while the pimple
    // is inactive, and so can no longer be found beneath it.
    const auto burst = at("Skin/Pimple/Burst");
    // The tap at 0.2 misses and the one at 0.05 hits. The check that opens the second round is
    // what proves that the miss did no harm.
    for (const float x : {0.2f, 0.05f}) {
        EXPECT_TRUE(at("Skin/Pimple")->activeSelf());
        tap(pixel({x, 0}));
        advance(0.6f);
    }
    EXPECT_FALSE(at("Skin/Pimple")->activeSelf());
    EXPECT_TRUE(burst->activeInHierarchy());
}

TEST_F(PropTest, TheHandKeepsItsActiveFingerOnWhatItFollows) {
    playLevel(R"(
  Goal: {position: [3, 1, 0]}
  Hand:
    components: [Hand: {followedObject: /Goal, pointingFingerTip: Model//IndexTip, middleFinger: Model//Middle1}]
    children: {Model: {template: characters/hand}}
)");
    // The finger that has to meet the goal changes with the pose: the index tip for Point, the
    // middle finger for Flat.
    for (const auto& [pose, finger] : {std::pair{Hand::Pose::Point, "IndexTip"}, {Hand::Pose::Flat, "Middle1"}}) {
        at<Hand>("Hand")->setPose(pose);
        advance(1);
        EXPECT_THAT(at<Transform>(std::string("Hand//") + finger)->position(), IsNear({3, 1, 0}, 0.01f));
    }
}

TEST_F(PropTest, TheVeilDrawsTheCameraBackUnlessItCannotGrow) {
    const auto camera = Camera::main()->object().add<CameraMultiTarget>();
    const auto veil = spawn<WeddingVeil>(
        "components: [LineRenderer, TrailRendererWithVelocity, WeddingVeil: {paddingStart: 1, paddingEnd: 9}]");
    step();
    // One veil serves both cases, so the order matters: with a maxCount of 0 the increment must
    // leave the padding at paddingStart, 1, before a maxCount of 2 lets it reach paddingEnd, 9.
    for (const auto& [maxCount, padding] : {std::pair{0, 1.f}, {2, 9.f}}) {
        veil->maxCount = maxCount;
        veil->increment();
        advance(0.6f);
        EXPECT_FLOAT_EQ(camera->PaddingDown, padding);
    }
}

TEST_F(PropTest, GlassesBlurTheCameraOnlyWhileWorn) {
    const auto glasses = spawn<BlurGlasses>("components: [BlurGlasses]");
    glasses->setBlurRatio(1.5f);
    // The ratio of 1.5 does not reach the camera as it is: the amount comes out at 0.7.
    EXPECT_FLOAT_EQ(Camera::main()->get<CameraBlur>()->amount, 0.7f);
    glasses->setEnabled(false);
    // Taking the glasses off must remove the blur component itself, not just set its amount to 0;
    // a step passes before that is checked.
    step();
    EXPECT_FALSE(Camera::main()->get<CameraBlur>());
}

}  // namespace
}  // namespace quellor
