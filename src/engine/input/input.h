#pragma once

#include <array>
#include <deque>
#include <optional>
#include <vector>

#include "engine/input/input_event.h"

namespace engine {

/// One finger in one frame. The left mouse button counts as a finger.
struct Touch {
    int fingerId = 0;  ///< The lowest number that was free when the finger went down.
    TouchPhase phase = TouchPhase::Began;
    Vec2 position;  ///< Screen pixels from the bottom left.
    Vec2 delta;     ///< Pixels moved since the last frame.
};

enum class Axis {
    MouseX,      ///< Tenths of the pixels moved in this frame.
    MouseY,      ///< Likewise; up is positive.
    Horizontal,  ///< -1, 0 or 1: A and D, or the left and right arrows.
    Vertical     ///< -1, 0 or 1: S and W, or the down and up arrows.
};

/// Touches, mouse and keys as they stand in this frame.
///
/// A finger, button or key makes one change a frame, and what follows waits for the next: however quick a swipe is,
/// the game sees it begin, move and end.
class Input {
public:
    bool multiTouchEnabled = true;    ///< When off, a finger that lands beside another is ignored.
    bool touchesActAsPointer = true;  ///< The first finger moves the mouse position and holds the left button.
    bool cursorLocked = false;        ///< Hides the cursor and keeps it in the window.
    bool textEntryActive = false;     ///< Set by a focused text field; brings up the system's keyboard, if any.
    /// While set, no new press, key, text or wheel turn reaches the game; see swallowedTap().
    bool swallowing = false;

    /// Oldest finger first. A finger is listed for the last time in the frame in which it ends.
    const std::vector<Touch>& touches() const { return visibleTouches; }

    bool isHeld(Key key) const { return keys[size_t(key)].held; }
    bool wasPressed(Key key) const { return keys[size_t(key)].wasPressed(); }
    bool wasReleased(Key key) const { return keys[size_t(key)].wasReleased(); }

    bool isHeld(MouseButton button) const { return buttons[size_t(button)].held; }
    bool wasPressed(MouseButton button) const { return buttons[size_t(button)].wasPressed(); }
    bool wasReleased(MouseButton button) const { return buttons[size_t(button)].wasReleased(); }

    Vec2 mousePosition() const { return pointer; }
    /// Notches turned in this frame; positive y is away from the player.
    Vec2 wheel() const { return wheelNotches; }
    float axis(Axis axis) const;
    /// The UTF-8 text typed in this frame, with '\b' for each Backspace and '\n' for each Return, repeats included.
    const std::string& typedText() const { return typed; }
    /// Where a swallowed finger lifted in this frame.
    std::optional<Vec2> swallowedTap() const { return tap; }

    /// Queues an event for the next frame.
    void post(InputEvent event) { queue.push_back(std::move(event)); }
    /// Takes queued events into a new frame. The engine calls this.
    void beginFrame();

private:
    struct Switch {
        bool held = false;
        bool changed = false;

        bool wasPressed() const { return changed && held; }
        bool wasReleased() const { return changed && !held; }
        bool canBecome(bool down) const { return !changed || down == held; }
        void set(bool down);
    };

    enum class Audience { Game, Swallower, Nobody };

    struct Contact {
        int64_t finger;
        Audience audience;
        bool isPointer;
        Touch touch;
    };

    void forgetLastFrame();
    // Each returns false when the event has to wait for the next frame.
    bool take(const FingerEvent& event);
    bool take(const MouseMoveEvent& event);
    bool take(const MouseButtonEvent& event);
    bool take(const WheelEvent& event);
    bool take(const KeyEvent& event);
    bool take(const TextEvent& event);
    bool beginContact(const FingerEvent& event);
    bool changeContact(Contact& contact, const FingerEvent& event);
    int freeFingerId() const;
    Switch& leftButton() { return buttons[size_t(MouseButton::Left)]; }

    std::deque<InputEvent> queue;
    std::vector<Contact> contacts;
    std::vector<Touch> visibleTouches;
    std::array<Switch, KEY_COUNT> keys;
    std::array<Switch, MOUSE_BUTTON_COUNT> buttons;
    Vec2 pointer;
    Vec2 mouseDelta;
    Vec2 wheelNotches;
    std::string typed;
    std::optional<Vec2> tap;
};

Input& input();

}  // namespace engine
