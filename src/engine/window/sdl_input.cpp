/*
 * Translates SDL events into the engine's input events, and answers with nothing for those it has
 * no use for. SDL reports positions in window points with y pointing down; the engine gets pixels
 * with y pointing up from the bottom edge. Mouse and finger positions take the same conversion, so
 * they agree on screens where a point is several pixels.
 */
#include "engine/window/sdl_input.h"

#include <SDL_events.h>

namespace engine {
namespace {

// Both Enter keys become `Return`, so the rest of the engine cannot tell them apart.
constexpr std::pair<SDL_Keycode, Key> NAMED_KEYS[] = {
    {SDLK_SPACE, Key::Space},
    {SDLK_RETURN, Key::Return},
    {SDLK_KP_ENTER, Key::Return},
    {SDLK_ESCAPE, Key::Escape},
    {SDLK_TAB, Key::Tab},
    {SDLK_BACKSPACE, Key::Backspace},
    {SDLK_DELETE, Key::Delete},
    {SDLK_HOME, Key::Home},
    {SDLK_END, Key::End},
    {SDLK_UP, Key::UpArrow},
    {SDLK_DOWN, Key::DownArrow},
    {SDLK_LEFT, Key::LeftArrow},
    {SDLK_RIGHT, Key::RightArrow},
    {SDLK_LSHIFT, Key::LeftShift},
    {SDLK_RSHIFT, Key::RightShift},
    {SDLK_LCTRL, Key::LeftControl},
    {SDLK_RCTRL, Key::RightControl},
    {SDLK_LALT, Key::LeftAlt},
    {SDLK_RALT, Key::RightAlt},
    {SDLK_LGUI, Key::LeftCommand},
    {SDLK_RGUI, Key::RightCommand},
};

Key toKey(SDL_Keycode code) {
    // Relies on `Key` listing its letters, and below its digits, in unbroken order: `SDLK_c` is
    // two past `SDLK_a` and so becomes two past `Key::A`.
    if (code >= SDLK_a && code <= SDLK_z) return Key(int(Key::A) + code - SDLK_a);
    if (code >= SDLK_0 && code <= SDLK_9) return Key(int(Key::Digit0) + code - SDLK_0);
    for (auto [named, key] : NAMED_KEYS) {
        if (named == code) return key;
    }
    return Key::None;
}

// For movements, which have a direction but no origin. With 800 by 600 points on 1600 by 1200
// pixels, (10, 5) becomes (20, -10).
Vec2 deltaInPixels(Vec2 points, WindowSize size) {
    return Vec2(points.x, -points.y) * size.pixels / size.points;
}

Vec2 positionInPixels(Vec2 points, WindowSize size) {
    // Adding the height moves the origin from the top left to the bottom left: in the same window
    // the point (10, 5) lands on (20, 1190).
    return deltaInPixels(points, size) + Vec2(0, size.pixels.y);
}

FingerEvent toFingerEvent(const SDL_TouchFingerEvent& event, TouchPhase phase, WindowSize size) {
    // SDL gives finger positions as fractions of the window, so they are brought to points first.
    return {event.fingerId, phase, positionInPixels(Vec2(event.x, event.y) * size.points, size)};
}

std::optional<InputEvent> toButtonEvent(const SDL_MouseButtonEvent& event, WindowSize size) {
    // Drops the side buttons, which SDL numbers after the right one; without this they would count
    // as `Middle` below.
    if (event.button > SDL_BUTTON_RIGHT) return {};
    MouseButton button = event.button == SDL_BUTTON_LEFT    ? MouseButton::Left
                         : event.button == SDL_BUTTON_RIGHT ? MouseButton::Right
                                                            : MouseButton::Middle;
    return MouseButtonEvent{button, event.state == SDL_PRESSED, positionInPixels({event.x, event.y}, size)};
}

}  // namespace

std::optional<InputEvent> toInputEvent(const SDL_Event& event, WindowSize size) {
    switch (event.type) {
        case SDL_FINGERDOWN: return toFingerEvent(event.tfinger, TouchPhase::Began, size);
        case SDL_FINGERMOTION: return toFingerEvent(event.tfinger, TouchPhase::Moved, size);
        case SDL_FINGERUP: return toFingerEvent(event.tfinger, TouchPhase::Ended, size);
        case SDL_MOUSEMOTION:
            return MouseMoveEvent{positionInPixels({event.motion.x, event.motion.y}, size),
                                  deltaInPixels({event.motion.xrel, event.motion.yrel}, size)};
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return toButtonEvent(event.button, size);
        case SDL_MOUSEWHEEL: return WheelEvent{{event.wheel.preciseX, event.wheel.preciseY}};
        case SDL_KEYDOWN:
        // A key without a counterpart still yields an event, with `Key::None`.
        case SDL_KEYUP: return KeyEvent{toKey(event.key.keysym.sym), event.type == SDL_KEYDOWN};
        case SDL_TEXTINPUT: return TextEvent{event.text.text};
        default: return {};
    }
}

}  // namespace engine
