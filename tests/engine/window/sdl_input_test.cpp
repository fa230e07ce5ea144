/*
 * Converts hand-made SDL events with toInputEvent(), which needs only the event and the window's
 * size.
 */
#include "engine/window/sdl_input.h"

#include <SDL2/SDL_events.h>

#include "support/scene_test.h"

namespace engine {
namespace {

TEST(SdlInputTest, PointsAndFingersBecomePixelsOnAHighDensityDisplay) {
    const WindowSize size{.points = {100, 200}, .pixels = {200, 400}};
    const SDL_Event motion{.motion = {.type = SDL_MOUSEMOTION, .x = 10, .y = 50, .xrel = 1, .yrel = 2}};
    // There are two pixels to a point and y is turned over: 400 - 2 * 50 = 300. A delta is only
    // scaled and negated.
    const auto move = std::get<MouseMoveEvent>(toInputEvent(motion, size).value());
    EXPECT_EQ(move.position, Vec2(20, 300));
    EXPECT_EQ(move.delta, Vec2(2, -4));

    const SDL_Event finger{.tfinger = {.type = SDL_FINGERDOWN, .x = 0.5f, .y = 0.25f}};
    // SDL gives fingers as fractions of the window, so y is (1 - 0.25) * 400 = 300.
    EXPECT_EQ(std::get<FingerEvent>(toInputEvent(finger, size).value()).position, Vec2(100, 300));
}

}  // namespace
}  // namespace engine
