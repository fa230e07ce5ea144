#pragma once

#include <optional>

#include "engine/input/input_event.h"

union SDL_Event;

namespace engine {

/// A window's size in the desktop's points and in pixels.
struct WindowSize {
    Vec2 points;
    Vec2 pixels;
};

/// Turns window points from the top left into screen pixels from the bottom left. Empty for all that is not input.
std::optional<InputEvent> toInputEvent(const SDL_Event& event, WindowSize size);

}  // namespace engine
