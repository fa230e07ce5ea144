#pragma once

#include <cstdint>
#include <string>
#include <variant>

#include "engine/math/math.h"

namespace engine {

// clang-format off
enum class Key {
    None,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    Space, Return, Escape, Tab, Backspace, Delete, Home, End,
    UpArrow, DownArrow, LeftArrow, RightArrow,
    LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt, LeftCommand, RightCommand
};
// clang-format on
inline constexpr size_t KEY_COUNT = size_t(Key::RightCommand) + 1;

enum class MouseButton { Left, Right, Middle };
inline constexpr size_t MOUSE_BUTTON_COUNT = 3;

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// What the window, or a test in its place, posts to Input. Positions are screen pixels from the bottom left.

struct FingerEvent {
    int64_t finger = 0;  ///< Any number that tells this finger from the others that are down.
    TouchPhase phase = TouchPhase::Began;
    Vec2 position;
};

struct MouseMoveEvent {
    Vec2 position;
    Vec2 delta;  ///< Goes on when the cursor is locked and the position does not.
};

struct MouseButtonEvent {
    MouseButton button = MouseButton::Left;
    bool down = true;
    Vec2 position;
};

struct WheelEvent {
    Vec2 notches;  ///< Positive y is away from the player.
};

struct KeyEvent {
    Key key = Key::None;
    bool down = true;  ///< True again for every repeat of a held key.
};

struct TextEvent {
    std::string text;  ///< UTF-8.
};

using InputEvent = std::variant<FingerEvent, MouseMoveEvent, MouseButtonEvent, WheelEvent, KeyEvent, TextEvent>;

}  // namespace engine
