/*
 * Runs tween steps written in YAML and checks the moved object, widget or live tween count at
 * chosen moments. A sequence plays its child objects one after another, taking each goal from the
 * step's own transform, while the widget steps start by themselves when enabled. All timing comes
 * from advance() and step().
 */
#include "behaviours/tweens/tween_steps.h"

#include "engine/ui/image.h"
#include "support/scene_test.h"

namespace quellor {
namespace {

using TweenStepsTest = SceneTest;

TEST_F(TweenStepsTest, SequencePlaysNestedStepsInOrderThenSwitchesItselfOff) {
    const auto box = spawn<Transform>(R"(
children:
  Show:
    position: [10, 0, 0]
    components: [TweenSequence: {runOnEnable: true, autoDisableWhenDone: true}]
    children:
      Move: {position: [0, 4, 0], components: [TweenMoveTo: {target: /Box, duration: 1}]}
      Skipped: {active: false, components: [TweenDelay: {duration: 9}]}
      Inner:
        components: [TweenSequence]
        children:
          Wait: {components: [TweenDelay: {duration: 0.5}]}
          Turn: {rotation: [0, 270, 0], components: [TweenRotateBy: {target: /Box, duration: 1}]}
      Grow: {scale: 3, components: [TweenScaleTo: {target: /Box, duration: 1}]}
  Box: {})")
                         ->findChild("Box");
    // Move plays from 0 to 1 s, and its goal is (10, 4, 0) in the world, as Show stands at x = 10.
    // Halfway there is (5, 2, 0).
    advance(0.5f);
    EXPECT_THAT(box->position(), IsNear({5, 2, 0}, 0.2f));
    advance(1.5f);
    // At 2 s, after Move and the wait of 0.5 s, Turn is half done. Its 270 degrees count as -90,
    // so half is -45, read back as 315. The inactive Skipped adds no time.
    EXPECT_NEAR(box->eulerAngles().y, 315, 2);
    EXPECT_EQ(box->localScale(), Vec3(1));
    // Grow ends at 3.5 s, between these two looks at 3.4 and 3.6 s.
    advance(1.4f);
    EXPECT_TRUE(at("Show")->activeSelf());
    advance(0.2f);
    EXPECT_THAT(box->localScale(), IsNear(Vec3(3)));
    EXPECT_FALSE(at("Show")->activeSelf());
}

TEST_F(TweenStepsTest, EmptyEndlessSequencesOnOneObjectNeitherHangNorOutliveIt) {
    const Ref<Object> both = spawn(R"(
components:
  - TweenSequence: {runOnEnable: true, loop: true, killTweenWhenDisabled: true}
  - +TweenSequence: {runOnEnable: true, loop: true, killTweenWhenDisabled: true})");
    // A loop without steps takes no time, so each pass has to give way to the next frame for this
    // to return.
    step(3);
    both->setActive(false);
    step();
    EXPECT_EQ(tween::liveCount(), 0);
}

TEST_F(TweenStepsTest, WidgetStepsFadeInAndMoveByAnOffset) {
    const auto image = spawn<Image>(R"(
components:
  - RectTransform: {position: [10, 0]}
  - Image: {color: [1, 1, 1, 0.8]}
  - TweenUIFadeIn: {graphic: ., from: true, duration: 1, runOnEnable: true}
  - TweenRectTransformMove: {target: ., position: [5, 7, 0], anchor: true, relative: true, duration: 1, runOnEnable: true})");
    // With "from", the fade starts at 0 upon spawning and ends at the alpha that was written, 0.8.
    EXPECT_EQ(image->color.a, 0);
    advance(1.1f);
    EXPECT_FLOAT_EQ(image->color.a, 0.8f);
    EXPECT_EQ(image->rectTransform().anchoredPosition(), Vec2(15, 7));
}

}  // namespace
}  // namespace quellor
