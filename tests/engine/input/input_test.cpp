/*
 * Feeds raw events into the engine's input and checks what a game reads in each frame. Events
 * posted together are spread over several frames where needed, so that a press and its release are
 * both seen. touchesAfter posts a batch and writes down the touches frame by frame, while
 * touchDown, touchUp and keyDown play single gestures whose outcome is read straight afterwards.
 */
#include "engine/input/input.h"

#include "support/gestures.h"
#include "support/scene_test.h"

namespace engine {
namespace {

using enum TouchPhase;
using testing::ElementsAre;

class InputTest : public SceneTest {
protected:
    /// Posts the events all at once and tells each frame's touches, until there are none.
    std::vector<std::string> touchesAfter(const std::vector<InputEvent>& events) {
        for (const InputEvent& event : events) input().post(event);
        std::vector<std::string> frames;
        // Steps before the first check, as posted events take effect in a frame. The limit of ten
        // frames keeps a touch that never ends from hanging the test.
        for (step(); !input().touches().empty() && frames.size() < 10; step()) {
            std::string& line = frames.emplace_back();
            for (const Touch& touch : input().touches()) {
                // Indexed by the value of TouchPhase, so the words must stay in the order of its
                // enumerators.
                const char* phases[] = {"began", "moved", "rests", "ended", "canceled"};
                line += formatText("[{} {} {}]", touch.fingerId, phases[int(touch.phase)], touch.position.x);
            }
        }
        return frames;
    }
};

TEST_F(InputTest, ASwipeAndAClickWithinOneFrameAreSeenWhole) {
    // The moves to 2 and 3 merge into one frame that shows the latest position. The move to 8
    // happens with the button up and belongs to no touch.
    EXPECT_THAT(touchesAfter({MouseButtonEvent{MouseButton::Left, true, {1, 0}}, MouseMoveEvent{{2, 0}},
                              MouseMoveEvent{{3, 0}}, MouseButtonEvent{MouseButton::Left, false, {3, 0}},
                              MouseMoveEvent{{8, 0}}, MouseButtonEvent{MouseButton::Left, true, {9, 0}},
                              MouseButtonEvent{MouseButton::Left, false, {9, 0}}}),
                ElementsAre("[0 began 1]", "[0 moved 3]", "[0 ended 3]", "[0 began 9]", "[0 ended 9]"));
}

TEST_F(InputTest, FingersTakeTheLowestFreeIdOrAreIgnoredWithoutMultiTouch) {
    const std::vector<InputEvent> events{FingerEvent{70, Began, {1, 0}}, FingerEvent{50, Began, {2, 0}},
                                         FingerEvent{70, Ended, {1, 0}}, FingerEvent{90, Began, {3, 0}},
                                         FingerEvent{90, Ended, {3, 0}}, FingerEvent{50, Canceled, {2, 0}}};
    // Finger 70 gets id 0 and finger 50 id 1. Id 0 becomes free when 70 ends, so 90 takes it over
    // a frame later, yet is listed after the older touch.
    EXPECT_THAT(touchesAfter(events), ElementsAre("[0 began 1][1 began 2]", "[0 ended 1][1 rests 2]",
                                                  "[1 rests 2][0 began 3]", "[1 canceled 2][0 ended 3]"));
    input().multiTouchEnabled = false;
    // Finger 50 lands while 70 is down and is ignored for good, its cancel included. Finger 90
    // counts because 70 has ended by then.
    EXPECT_THAT(touchesAfter(events), ElementsAre("[0 began 1]", "[0 ended 1]", "[0 began 3]", "[0 ended 3]"));
}

TEST_F(InputTest, OnlyTheFirstFingerActsAsThePointer) {
    touchDown({10, 10});
    EXPECT_TRUE(input().wasPressed(MouseButton::Left));
    // The second finger may neither move the pointer nor release the button that the first one
    // holds.
    touchDown({50, 50}, 1);
    touchUp({50, 50}, 1);
    EXPECT_TRUE(input().isHeld(MouseButton::Left));
    EXPECT_EQ(input().mousePosition(), Vec2(10, 10));
    touchUp({20, 10});
    EXPECT_TRUE(input().wasReleased(MouseButton::Left));
    EXPECT_EQ(input().mousePosition(), Vec2(20, 10));

    input().touchesActAsPointer = false;
    touchDown({30, 30});
    EXPECT_FALSE(input().isHeld(MouseButton::Left));
}

TEST_F(InputTest, AKeyStruckWithinOneFrameIsPressedThenReleased) {
    input().post(KeyEvent{Key::A, true});
    input().post(KeyEvent{Key::A, false});
    step();
    EXPECT_TRUE(input().wasPressed(Key::A));
    // The press lasts for a whole frame although the release is already waiting, so the axis shows
    // -1 before it returns to 0.
    EXPECT_EQ(input().axis(Axis::Horizontal), -1);
    step();
    EXPECT_TRUE(input().wasReleased(Key::A));
    EXPECT_EQ(input().axis(Axis::Horizontal), 0);
}

TEST_F(InputTest, ARepeatingKeyTypesButIsNotPressedAgain) {
    keyDown(Key::Backspace);
    input().post(TextEvent{"ñ"});
    // The key was not let go in between, which makes this a repeat. The typed text covers the
    // latest frame alone: the posted letter and this second backspace, without the first one.
    keyDown(Key::Backspace);
    EXPECT_EQ(input().typedText(), "ñ\b");
    EXPECT_FALSE(input().wasPressed(Key::Backspace));
}

TEST_F(InputTest, SwallowingLetsEarlierPressesEndAndHidesNewOnesToTheirEnd) {
    touchDown({1, 0});
    input().swallowing = true;
    keyDown(Key::Space);
    EXPECT_FALSE(input().isHeld(Key::Space));
    // This touch began before the swallowing did, so its end still comes through.
    EXPECT_THAT(touchesAfter({FingerEvent{0, Ended, {1, 0}}}), ElementsAre("[0 ended 1]"));

    touchDown({5, 5});
    // The touch began while swallowing was on. Switching it off halfway must not let a release
    // through whose press was never seen; the tap is told by swallowedTap instead.
    input().swallowing = false;
    touchUp({5, 5});
    EXPECT_TRUE(input().touches().empty());
    EXPECT_FALSE(input().wasReleased(MouseButton::Left));
    EXPECT_EQ(input().swallowedTap(), Vec2(5, 5));
}

}  // namespace
}  // namespace engine
