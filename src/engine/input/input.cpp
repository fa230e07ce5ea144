/*
 * Turns queued window events into one settled state per frame. beginFrame clears the last frame's
 * changes, then hands events from the front of the queue to the matching take until one returns
 * false. That event and those behind it stay queued in order. Mouse moves and the left button pass
 * through the finger code under a reserved finger number, so clicks and touches share the same
 * contacts, pointer and button state.
 */
#include "engine/input/input.h"

#include <limits>

#include "engine/engine.h"

namespace engine {
namespace {

constexpr int64_t MOUSE_FINGER = std::numeric_limits<int64_t>::min();
constexpr float MOUSE_AXIS_PER_PIXEL = 0.1f;

bool isOver(TouchPhase phase) {
    return phase == TouchPhase::Ended || phase == TouchPhase::Canceled;
}

/// Moves on at a frame's first question, so that every reader in that frame sees the same, whatever their order.
class FrameInput : public Service {
public:
    Input& current() {
        // The exchange records the present frame and compares the one before it, so further calls
        // in the same frame leave the state alone.
        if (std::exchange(frame, Time::frame()) != Time::frame()) state.beginFrame();
        return state;
    }

    void OnPhase(Phase phase) override {
        // Advances the state even in a frame where no reader asks for it.
        if (phase == Phase::Input) current();
    }

private:
    Input state;
    int frame = Time::frame();
};

}  // namespace

ENUM(Key, None, A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z, Digit0, Digit1, Digit2,
     Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9, Space, Return, Escape, Tab, Backspace, Delete, Home, End,
     UpArrow, DownArrow, LeftArrow, RightArrow, LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
     LeftCommand, RightCommand);

Input& input() {
    return service<FrameInput>().current();
}

void Input::Switch::set(bool down) {
    // Once set, changed lasts until the next frame, so a repeated press cannot erase the news of
    // the first.
    changed = changed || down != held;
    held = down;
}

float Input::axis(Axis axis) const {
    auto either = [&](Key a, Key b) { return isHeld(a) || isHeld(b) ? 1.0f : 0.0f; };
    switch (axis) {
        case Axis::MouseX: return mouseDelta.x * MOUSE_AXIS_PER_PIXEL;
        case Axis::MouseY: return mouseDelta.y * MOUSE_AXIS_PER_PIXEL;
        case Axis::Horizontal: return either(Key::D, Key::RightArrow) - either(Key::A, Key::LeftArrow);
        case Axis::Vertical: return either(Key::W, Key::UpArrow) - either(Key::S, Key::DownArrow);
    }
    return 0;
}

void Input::beginFrame() {
    forgetLastFrame();
    // A refused event is not popped, and it holds back later events of other kinds too, which
    // preserves their order.
    while (!queue.empty() && std::visit([&](const auto& event) { return take(event); }, queue.front())) {
        queue.pop_front();
    }
    for (const Contact& contact : contacts) {
        if (contact.audience == Audience::Game) visibleTouches.push_back(contact.touch);
    }
}

void Input::forgetLastFrame() {
    // Ended contacts go only now, a frame after they ended, so that readers had one frame to see
    // them.
    std::erase_if(contacts, [](const Contact& contact) { return isOver(contact.touch.phase); });
    for (Contact& contact : contacts) {
        contact.touch.phase = TouchPhase::Stationary;
        contact.touch.delta = {};
    }
    for (Switch& key : keys) key.changed = false;
    for (Switch& button : buttons) button.changed = false;
    visibleTouches.clear();
    mouseDelta = wheelNotches = {};
    typed.clear();
    tap.reset();
}

bool Input::take(const FingerEvent& event) {
    auto contact = std::ranges::find(contacts, event.finger, &Contact::finger);
    if (contact != contacts.end()) return changeContact(*contact, event);
    // Moves and ends of an unknown finger are consumed without effect, as when the mouse moves
    // with no button down.
    return event.phase != TouchPhase::Began || beginContact(event);
}

bool Input::beginContact(const FingerEvent& event) {
    bool isFirst = true;
    for (const Contact& other : contacts) {
        if (other.audience != Audience::Game) continue;
        // A reader of only the first touch would miss a finger that lands as the last one lifts.
        if (isOver(other.touch.phase)) return false;
        isFirst = false;
    }
    // An ignored finger still gets a contact, so its later events are matched to it and stay
    // hidden.
    Audience audience = isFirst || multiTouchEnabled ? Audience::Game : Audience::Nobody;
    if (swallowing) audience = Audience::Swallower;

    // A held left button keeps its present owner; a second finger cannot take over the pointer.
    bool isPointer = audience == Audience::Game && !leftButton().held &&
                     (event.finger == MOUSE_FINGER || (touchesActAsPointer && isFirst));
    if (isPointer) {
        leftButton().set(true);
        pointer = event.position;
    }
    contacts.push_back({event.finger, audience, isPointer, {freeFingerId(), TouchPhase::Began, event.position, {}}});
    return true;
}

bool Input::changeContact(Contact& contact, const FingerEvent& event) {
    Touch& touch = contact.touch;
    // After the end, only a new landing waits for the next frame; stray moves and ends are
    // dropped.
    if (isOver(touch.phase)) return event.phase != TouchPhase::Began;
    bool ends = isOver(event.phase);
    if (!ends && event.position == touch.position) return true;
    // Began, Moved, Moved and Ended posted together take three frames: the landing, both moves
    // with their deltas summed, then the end.
    if (touch.phase == TouchPhase::Began || (ends && touch.phase == TouchPhase::Moved)) return false;

    touch.phase = ends ? event.phase : TouchPhase::Moved;
    touch.delta += event.position - touch.position;
    touch.position = event.position;
    if (contact.isPointer) {
        pointer = event.position;
        leftButton().set(!ends);
    }
    // A canceled finger leaves no tap.
    if (contact.audience == Audience::Swallower && event.phase == TouchPhase::Ended) tap = event.position;
    return true;
}

// Counts hidden contacts as well: with ids 0 and 2 in use, the next finger gets 1.
int Input::freeFingerId() const {
    int id = 0;
    while (std::ranges::any_of(contacts, [&](const Contact& contact) { return contact.touch.fingerId == id; })) ++id;
    return id;
}

bool Input::take(const MouseMoveEvent& event) {
    if (!take(FingerEvent{MOUSE_FINGER, TouchPhase::Moved, event.position})) return false;
    // The frame of a click keeps the position of the click.
    if (leftButton().changed && event.position != pointer) return false;
    pointer = event.position;
    mouseDelta += event.delta;
    return true;
}

bool Input::take(const MouseButtonEvent& event) {
    if (event.button == MouseButton::Left) {
        return take(FingerEvent{MOUSE_FINGER, event.down ? TouchPhase::Began : TouchPhase::Ended, event.position});
    }
    // Releases still pass while swallowing, so a button pressed beforehand does not stay held.
    if (swallowing && event.down) return true;
    Switch& button = buttons[size_t(event.button)];
    // A press and release in one frame are split here: the release waits for the next.
    if (!button.canBecome(event.down)) return false;
    button.set(event.down);
    pointer = event.position;
    return true;
}

bool Input::take(const WheelEvent& event) {
    if (!swallowing) wheelNotches += event.notches;
    return true;
}

bool Input::take(const KeyEvent& event) {
    if (event.key == Key::None || (swallowing && event.down)) return true;
    Switch& key = keys[size_t(event.key)];
    if (!key.canBecome(event.down)) return false;
    key.set(event.down);
    // Key repeats pass canBecome because held already equals down, so each one adds another
    // character.
    if (event.down && event.key == Key::Backspace) typed += '\b';
    if (event.down && event.key == Key::Return) typed += '\n';
    return true;
}

bool Input::take(const TextEvent& event) {
    if (!swallowing) typed += event.text;
    return true;
}

}  // namespace engine
