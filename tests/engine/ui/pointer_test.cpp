/*
 * Plays pointer, wheel and key events into the widget gallery and checks which widget answers.
 * Events go through send(), which posts one and steps a frame, so the phases of a swipe arrive in
 * separate frames. The fixture adds a listener to the gallery's buttons that appends the button's
 * name to clicks, so that string shows both which buttons fired and how often.
 */
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/input_field.h"
#include "engine/ui/number_pad.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "support/scene_test.h"

namespace engine {
namespace {

class WidgetPointer : public SceneTest {
protected:
    void SetUp() override {
        spawn("base: ui/gallery");
        for (const auto& button : findComponents<Button>()) {
            // The button is captured by value, because the loop's reference is gone by the time a
            // click arrives.
            button->onClick.addUnowned([this, button] { clicks += button->name(); });
        }
    }

    Vec2 centerOf(std::string_view path) { return at<RectTransform>(path)->screenCenter(); }

    void send(InputEvent event) {
        input().post(std::move(event));
        step();
    }

    void swipe(Vec2 from, Vec2 to, TouchPhase ending = TouchPhase::Ended) {
        send(FingerEvent{1, TouchPhase::Began, from});
        send(FingerEvent{1, TouchPhase::Moved, to});
        send(FingerEvent{1, ending, to});
    }

    // A tap is a swipe that ends where it began, so it still sends a Moved event.
    void tap(Vec2 point) { swipe(point, point); }

    std::string clicks;
};

TEST_F(WidgetPointer, AButtonClicksOnlyWhenPressedAndReleasedOnIt) {
    swipe(centerOf("Continue"), centerOf("Claim"));
    swipe(centerOf("Claim"), centerOf("Claim"), TouchPhase::Canceled);
    at<Button>("Close")->interactable = false;
    tap(centerOf("Close"));
    EXPECT_EQ(clicks, "");

    Time::setScale(0);
    run->config.screenSize = {1280, 720};
    // The centre is looked up after the resize, so the tap lands where the button is now. Game
    // time stands still, yet the click must come through.
    tap(centerOf("Settings"));
    EXPECT_EQ(clicks, "Settings");
}

TEST_F(WidgetPointer, TheFrontCanvasTakesThePress) {
    const Vec2 point = centerOf("Continue");
    EXPECT_EQ(pressReceiverAt(point), at<Button>("Continue"));
    // Even a fully transparent image takes the press, so the first tap clicks nothing; behind the
    // gallery it lets the second one through.
    const auto cover = spawn<Canvas>("components: [Canvas, Image: {color: clear}]");
    EXPECT_EQ(widgetAt(point), cover->get<Image>());
    tap(point);
    cover->sortingOrder = -1;
    tap(point);
    EXPECT_EQ(clicks, "Continue");
}

TEST_F(WidgetPointer, ASliderFollowsTheFingerWithinItsRange) {
    const Vec2 center = centerOf("Panel/Slider");
    // The middle stands for 0.5 and the track is 300 pixels long, so 75 pixels add 0.25. The 200
    // pixels upwards leave the slider but must not end the drag.
    swipe(center, center + Vec2(75, 200));
    EXPECT_NEAR(at<Slider>("Panel/Slider")->value, 0.75f, 1e-3f);
    swipe(center, {0, 0});
    EXPECT_EQ(at<Slider>("Panel/Slider")->value, 0);
}

TEST_F(WidgetPointer, AListScrollsInsteadOfClickingAndMasksItsRows) {
    const auto list = at<ScrollView>("Panel/List");
    const std::string lastRow = "Panel/List/Content/Row#3";
    // The last row is still scrolled out of view, and a masked row must not be clickable.
    tap(centerOf(lastRow));
    const Vec2 onRow = centerOf("Panel/List/Content/Row#2");
    swipe(onRow, onRow + Vec2(0, 300));
    advance(2);
    EXPECT_EQ(clicks, "");
    EXPECT_NEAR(list->normalizedPosition(), 0, 0.01f);
    // The row's centre is looked up again, since scrolling has moved it.
    tap(centerOf(lastRow));
    EXPECT_EQ(clicks, "Row");

    send(MouseMoveEvent{onRow});
    send(WheelEvent{{0, 5}});
    EXPECT_NEAR(list->normalizedPosition(), 1, 0.01f);
}

TEST_F(WidgetPointer, AFieldTakesTypingWhileItHasTheFocus) {
    send(TextEvent{"no"});
    tap(centerOf("Panel/Field"));
    send(TextEvent{"Zoé"});
    // One Backspace has to remove the whole é, which is two bytes in UTF-8.
    send(KeyEvent{Key::Backspace});
    tap(centerOf("Title"));
    send(TextEvent{"no"});
    EXPECT_EQ(at<Text>("Panel/Field/Label")->text, "Zo");
    EXPECT_FALSE(input().textEntryActive);
}

TEST_F(WidgetPointer, TheNumberPadHidesItsDigits) {
    const auto pad = NumberPad::open();
    const auto press = [&](const std::string& key) {
        tap(pad->transform().findChild("Panel/Keys/" + key)->position());
    };
    for (const char* key : {"Key9", "Key5", "Erase", "Key0"}) press(key);
    EXPECT_EQ(pad->text(), "90");
    EXPECT_EQ(pad->display->text, "••");
    // Closing destroys the pad, which empties the reference held here.
    press("Close");
    EXPECT_FALSE(pad);
}

}  // namespace
}  // namespace engine
