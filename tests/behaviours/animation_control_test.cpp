/*
 * Drives an Animator with two clips through the components that set its triggers, parameters,
 * speed and time. stage builds the scene around one such component, and the tests then read the
 * result from the position of Bone. As slide moves Bone one unit a second along x and lift holds
 * it at y = 2, that position tells which clip is showing, how far it has run and how the two are
 * mixed.
 */
#include "behaviours/animation/animation_players.h"
#include "behaviours/animation/cross_fades.h"
#include "behaviours/animation/manual_updaters.h"
#include "support/scene_test.h"

namespace quellor {
namespace {

class AnimationControlTest : public SceneTest {
protected:
    /// The state "slide" takes Bone from x = 0 to 4 in as many seconds; "lift" holds it at y = 2.
    template <class T = Component>
    Ref<T> stage(const std::string& component) {
        spawn(R"(
components:
  - Animator:
      controller:
        states:
          - {trigger: Idle, clip: {name: slide, tracks: [{target: Bone, positions: {times: [0, 4], values: [[0, 0, 0], [4, 0, 0]]}}]}}
          - {trigger: Walk, clip: {name: lift, tracks: [{target: Bone, positions: {times: [0, 1], values: [[0, 2, 0], [0, 2, 0]]}}]}}
        transitions: [{from: slide, to: lift, when: [Lifted]}]
children:
  Bone: {}
  Control: {components: [)" +
              component + "]}");
        // The tested component is the first in Control's list, and the caller names its type if it
        // needs more than the base.
        return Ref<Component>(at("Control")->components().front().get()).as<T>();
    }

    Vec3 bone() const { return at<Transform>("Bone")->localPosition(); }
};

TEST_F(AnimationControlTest, ShowsThePoseThatEachSetterAsksForAfterASecond) {
    // x equals the seconds of slide played. Speed 2 gives 2; a speed that rises from 0 to 1 over
    // the second averages 0.5; the falling speed stops at its minimum of 0.5; a target of 2 s
    // spread over 4 s has reached 0.5. The half-way cross-fade mixes slide at (1, 0, 0) with lift
    // at (0, 2, 0) into (0.5, 1, 0).
    const std::pair<std::string, Vec3> cases[] = {
        {"TriggerAnimation: {animator: /, triggerName: Walk}", {0, 2, 0}},
        {"SetAnimationBool: {animator: /, paramName: Lifted, value: true}", {0, 2, 0}},
        {"SetAnimationFloatParameter: {animator: /, parameterName: Lifted, value: 1, duration: 0.2}", {0, 2, 0}},
        {"SetAnimatorSpeed: {animator: /, speed: 2}", {2, 0, 0}},
        {"SetAnimatorSpeed: {animator: /, optionalFromSpeed: 0, speed: 1, duration: 1}", {0.5f, 0, 0}},
        {"AnimationSpeedController: {animator: /, currentSpeed: 1, minSpeed: 0.5, changeSpeedOverTimeAtRate: -60}",
         {0.5f, 0, 0}},
        {"SetAnimatorTimeV2: {animator: /, animationName: slide, time: 0.5, scale: 0.25}", {0.5f, 0, 0}},
        {"ManuallyAdvanceAnimation: {animator: /, animationName: slide, time: 0.5, normalized: true, interpolateTime: "
         "true}",
         {3, 0, 0}},
        {"ManualAnimationUpdater: {animator: /, targetTime: 2, duration: 4, animateInUpdate: true}", {0.5f, 0, 0}},
        {"CrossFadeAnimationV2: {animator: /, to: lift, time: 0.5, fluid: true}", {0.5f, 1, 0}},
    };
    for (const auto& [component, place] : cases) {
        stage(component);
        advance(1);
        // The tolerance leaves room for a few frames' difference in when a component takes effect.
        EXPECT_THAT(bone(), IsNear(place, 0.06f)) << component;
    }
}

TEST_F(AnimationControlTest, HoldsABlendAndGlidesBetweenItsMarkers) {
    const auto fade = stage<CrossFadeAnimation>(
        "CrossFadeAnimation: {animator: /, from: slide, to: lift, fromNormalizedTime: 0.5, transformToOrient: /}");
    // The fade is not handed these markers; it finds them among its children by name, so the names
    // matter.
    createObject("FromOrientation", fade->transform());
    createObject("ToOrientation", fade->transform())->transform().setLocalPosition({0, 0, 8});
    fade->setTime(0.25f);
    advance(1);
    // Half of slide is x = 2, and a quarter of the way to lift leaves 0.75 × 2 = 1.5 of it plus
    // 0.25 × 2 = 0.5 in y. The second that has passed does not move it on.
    EXPECT_THAT(bone(), IsNear({1.5f, 0.5f, 0}));
    // A quarter of the way from z = 0 to z = 8.
    EXPECT_THAT(fade->transformToOrient->position(), IsNear({0, 0, 2}));
    fade->setTime(1);
    // Read without a frame in between, so setTime must apply the pose itself.
    EXPECT_THAT(bone(), IsNear({0, 2, 0}));
}

TEST_F(AnimationControlTest, AManualUpdaterWithoutADurationFinishesOnceAtItsOwnPace) {
    const auto updater =
        stage<ManualAnimationUpdater>("ManualAnimationUpdater: {animator: /, targetTime: 1, animateInUpdate: true}");
    int calls = 0;
    updater->finishListeners.add(updater, [&] { ++calls; });
    // With no duration given, a target of 1 s takes about 1 s: it is unfinished at 0.9 and has
    // finished by 1.9, with the listener called a single time.
    advance(0.9f);
    EXPECT_EQ(calls, 0);
    advance(1);
    EXPECT_EQ(calls, 1);
    EXPECT_NEAR(bone().x, 1, 0.05f);
}

TEST_F(AnimationControlTest, ANormalizedUpdaterGoesOnlyForwardsAndIgnoresInfinity) {
    const auto updater = stage<NormalizedManualAnimationUpdater>(
        "NormalizedManualAnimationUpdater: {animator: /, animationName: slide}");
    step();
    // 0.5 of the 4 s clip is x = 2. Infinity would spoil the time for good, and 0.25 comes last,
    // so an updater that went backwards would end at 1.
    for (float time : {0.5f, INFINITY, 0.25f}) updater->setTime(time);
    updater->advanceAnimationByTime(INFINITY);
    advance(1);
    EXPECT_NEAR(bone().x, 2, 0.05f);
}

TEST_F(AnimationControlTest, ACharacterWalksAndFacesItsWayUntilShortlyAfterItStops) {
    const auto walker = stage<OrientAndAnimateAccordingToMovement>(
        "OrientAndAnimateAccordingToMovement: {animator: /, movementAnimationTrigger: Walk, idleAnimationTrigger: "
        "Idle}");
    Animator& animator = *walker->animator;
    for (int i = 0; i < 20; ++i) {
        animator.transform().translate(RIGHT * 0.1f);
        step();
    }
    // 0.2 s after the last move the walk still shows and by 0.4 s it has gone, so a short pause
    // between steps does not flicker to idle.
    advance(0.2f);
    EXPECT_EQ(animator.currentState().name, "lift");
    EXPECT_THAT(animator.transform().forward(), IsNear(RIGHT));
    advance(0.2f);
    EXPECT_EQ(animator.currentState().name, "slide");
}

}  // namespace
}  // namespace quellor
