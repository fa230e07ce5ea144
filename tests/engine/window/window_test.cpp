/*
 * Runs the engine in a real window on a private X server and works it from outside with xdotool.
 * Input therefore arrives some time after a command returns, so the tests send a command and then
 * call playUntil(), which steps the frame loop until the effect is seen. The fixture's members
 * depend on their order: the server starts first, its display number goes into the environment,
 * and only then is the window opened.
 */
#include <csignal>

#include "engine/storage/settings.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/window/frame_loop.h"
#include "support/process.h"
#include "support/scene_test.h"

namespace engine {
namespace {

using namespace std::chrono_literals;

/// Reached only by a failing test, so it can allow for the most loaded of machines.
constexpr auto PATIENCE = 60s;

/// Sets an environment variable while it lives.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const std::string& value) : name(name) {
        // The old value is copied before setenv, which may invalidate the pointer from getenv.
        if (const char* old = getenv(name)) before = old;
        setenv(name, value.c_str(), 1);
    }
    ~ScopedVariable() { before ? setenv(name, before->c_str(), 1) : unsetenv(name); }

private:
    // Only the pointer is kept, so the name must outlive this object, as a literal does.
    const char* name;
    std::optional<std::string> before;
};

/// The run plays in a real window on an X server of its own, and xdotool works its pointer and keyboard.
class WindowTest : public SceneTest {
protected:
    WindowTest() {
        window.emplace("Quellor under test", glm::ivec2(360, 640));
        loop.emplace(*run, *window);
        // With --sync the search waits until the window exists. The output is a list of ids, of
        // which stoul reads the first.
        const std::string found = xdotool({"search", "--sync", "--name", "Quellor under test"});
        windowId = std::to_string(std::stoul(found));
        // Away from the screen's corner, window and screen coordinates differ, by 20 and 30.
        xdotool({"windowmove", "--sync", windowId, "20", "30"});
    }
    // The run belongs to the base class, whose members are destroyed after those of this class.
    // Without the reset it would outlive the window and the X server.
    ~WindowTest() override { run.reset(); }

    static std::string announcedDisplay(Process& server) {
        // With -displayfd 1 the server picks a free display and prints its number to standard
        // output, so "99" becomes ":99". Lines that don't start with a digit are skipped, and an
        // empty one ends the search with an error.
        for (std::string line; !(line = server.readLine()).empty();) {
            if (std::isdigit(line[0])) return ":" + std::to_string(std::stoi(line));
        }
        throwError("Xvfb did not start");
    }

    static std::string xdotool(std::vector<std::string> words) {
        words.insert(words.begin(), "xdotool");
        const auto [status, output] = Process(words).finish();
        if (status != 0) throwError("xdotool {} failed: {}", words[1], output);
        return output;
    }

    // The condition is tested before the first step, so one that already holds costs no frame. The
    // result is false if the loop quits or the patience runs out.
    bool playUntil(const std::function<bool()>& condition) {
        const auto deadline = std::chrono::steady_clock::now() + PATIENCE;
        while (!condition()) {
            if (!loop->step() || std::chrono::steady_clock::now() > deadline) return false;
        }
        return true;
    }

    void moveTo(Vec2 pixel) {
        // X counts y from the top and the engine from the bottom, so in a window 640 high a y of
        // 600 is sent as 40.
        xdotool({"mousemove", "--window", windowId, std::to_string(roundToInt(pixel.x)),
                 std::to_string(roundToInt(screenSize().y - pixel.y))});
        // Rounding moves the point by at most half a pixel on each axis, about 0.71 in all, so a
        // distance below 1 is always within reach. A failed ASSERT leaves only this helper, not
        // the test that called it.
        ASSERT_TRUE(playUntil([&] { return glm::distance(input().mousePosition(), pixel) < 1; }));
    }

    void dragPointer(Vec2 from, Vec2 to) {
        moveTo(from);
        xdotool({"mousedown", "1"});
        // The stop halfway makes the engine see the pointer travel with the button down, rather
        // than in a single jump.
        moveTo(lerp(from, to, 0.5f));
        moveTo(to);
        xdotool({"mouseup", "1"});
        ASSERT_TRUE(playUntil([] { return input().wasReleased(MouseButton::Left); }));
    }

    static Vec2 pixelOn(const Widget& widget, Vec2 offset) {
        // The offset is in the widget's own units and is scaled to pixels without being moved, as
        // transformVector leaves out the translation.
        return widget.rectTransform().screenCenter() + Vec2(widget.transform().transformVector(Vec3(offset, 0)));
    }

    void pressSlideAndScroll() {
        const auto button = at<Button>("Button");
        bool clicked = false;
        button->onClick.add(button, [&] { clicked = true; });
        moveTo(pixelOn(*button, {}));
        xdotool({"click", "1"});
        EXPECT_TRUE(playUntil([&] { return clicked; }));
        // The listener refers to a local variable, so it must be gone before this function
        // returns; it is also added anew on the second call.
        button->onClick.clear();

        const auto slider = at<Slider>("Slider");
        slider->value = 0;
        dragPointer(pixelOn(*slider, {-200, 0}), pixelOn(*slider, {150, 0}));
        EXPECT_NEAR(slider->value, 0.75f, 0.03f);

        const auto list = at<ScrollView>("List");
        list->setNormalizedPosition(1);
        moveTo(pixelOn(*list, {}));
        // X reports a turn of the wheel downwards as button 5.
        xdotool({"click", "5"});
        EXPECT_TRUE(playUntil([&] { return list->normalizedPosition() < 0.99f; }));
        const float beforeDrag = list->normalizedPosition();
        // Dragging the content upwards moves the list on towards its end, which is position 0.
        dragPointer(pixelOn(*list, {0, -300}), pixelOn(*list, {0, 300}));
        EXPECT_LT(list->normalizedPosition(), beforeDrag - 0.1f);
    }

    std::filesystem::path saveFolder() const { return scratchFolder() / "save"; }

    // Declared before the window and so destroyed after it: the display has to last as long as
    // anything that uses it.
    Process server{{"Xvfb", "-displayfd", "1", "-screen", "0", "1000x1000x24", "-noreset", "-nolisten", "tcp"}};
    ScopedVariable display{"DISPLAY", announcedDisplay(server)};
    ScopedVariable driver{"SDL_VIDEODRIVER", "x11"};
    std::optional<Window> window;
    std::optional<FrameLoop> loop;
    std::string windowId;
};

TEST_F(WindowTest, ARealPointerPressesSlidesAndScrollsAlsoAfterAResize) {
    spawn(R"(
        base: ui/canvas
        children:
          Button: {template: ui/round_button, components: [RectTransform: {anchor: TopRight, position: [-150, -150]}]}
          Slider: {template: ui/slider, components: [RectTransform: {position: [100, 450]}]}
          List:
            template: ui/scroll_list
            components: [RectTransform: {position: [0, -400]}]
            children: {Content: {children: {Row: {components: [RectTransform: {size: [700, 4000]}, Image]}}}})");
    loop->step();
    pressSlideAndScroll();

    xdotool({"windowsize", windowId, "800", "500"});
    ASSERT_TRUE(playUntil([] { return screenSize() == Vec2(800, 500); }));
    pressSlideAndScroll();
}

TEST_F(WindowTest, RealKeysAreHeldAndTyped) {
    // The X server sends keys to the window with the focus, so this has to come before the first
    // key.
    xdotool({"windowfocus", "--sync", windowId});
    xdotool({"keydown", "Left"});
    EXPECT_TRUE(playUntil([] { return input().axis(Axis::Horizontal) == -1; }));
    xdotool({"keyup", "Left", "key", "shift+k", "7", "Return"});
    std::string typed;
    // The condition runs once between frames and collects the text of each, since the keys may be
    // spread over several. Return arrives as a line break and ends the wait.
    playUntil([&] { return (typed += input().typedText()).ends_with('\n'); });
    EXPECT_EQ(typed, "K7\n");
}

TEST_F(WindowTest, MinimisingPausesAndSavesAndASignalQuitsAndSaves) {
    settings().open(saveFolder());
    settings().setInt("LevelIndex", 7);
    xdotool({"windowunmap", windowId});
    ASSERT_TRUE(playUntil([&] { return run->isPaused(); }));
    const int frame = Time::frame();
    loop->step();
    EXPECT_EQ(Time::frame(), frame);
    // A second Settings object reads the folder afresh, so the 7 can only come from what the pause
    // wrote to disk.
    Settings saved;
    saved.open(saveFolder());
    EXPECT_EQ(saved.getInt("LevelIndex"), 7);

    xdotool({"windowmap", windowId});
    ASSERT_TRUE(playUntil([&] { return Time::frame() > frame; }));
    settings().setInt("LevelIndex", 8);
    // The handler has run by the time raise returns, so the very next step must report the end.
    std::raise(SIGTERM);
    EXPECT_FALSE(loop->step());
    restart();
    settings().open(saveFolder());
    EXPECT_EQ(settings().getInt("LevelIndex"), 8);
}

}  // namespace
}  // namespace engine
