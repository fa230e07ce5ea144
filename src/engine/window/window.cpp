/*
 * Opens one OpenGL window through SDL, feeds its events to the game's input and shows finished
 * frames. The video subsystem is a member declared before the window, so it starts first and shuts
 * down last. Each pump first applies what the input asks of the cursor and keyboard, then drains
 * SDL's queue, updating the closed and minimized flags on the way.
 */
#include "engine/window/window.h"

#include <SDL.h>
#include <fmt/format.h>

#include <stdexcept>

#include "engine/render/graphics.h"
#include "engine/window/sdl_input.h"

namespace engine {
namespace {

constexpr glm::ivec2 PORTRAIT{540, 960};
constexpr glm::ivec2 SMALLEST{90, 160};
constexpr float GREATEST_SHARE_OF_DISPLAY = 0.9f;
/// A signal does not wake SDL's wait, so it is noticed only this often.
constexpr int WAIT_MILLISECONDS = 100;

[[noreturn]] void fail(std::string_view what) {
    // SDL keeps only its latest error text, so this must run before another SDL call can replace
    // it.
    throw std::runtime_error(fmt::format("{}: {}", what, SDL_GetError()));
}

bool isSet(const char* variable) {
    const char* value = SDL_getenv(variable);
    return value && *value;
}

/// Left to itself, SDL falls back to a driver that shows nothing.
void chooseVideoDriver() {
    // A driver named by the user wins, and skips the check for a display.
    if (isSet("SDL_VIDEODRIVER")) return;
    if (!isSet("DISPLAY") && !isSet("WAYLAND_DISPLAY")) {
        throw std::runtime_error("there is no display: neither DISPLAY nor WAYLAND_DISPLAY is set");
    }
    SDL_SetHint(SDL_HINT_VIDEODRIVER, isSet("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
}

glm::ivec2 fittingPortrait() {
    SDL_Rect display;
    if (SDL_GetDisplayUsableBounds(0, &display) != 0) return PORTRAIT;
    // One factor for both sides keeps the shape, and it never enlarges. A usable height of 800
    // gives 720 / 960 = 0.75, so 405 by 720.
    return Vec2(PORTRAIT) * std::min(1.0f, GREATEST_SHARE_OF_DISPLAY * display.h / PORTRAIT.y);
}

SDL_Window* createWindow(const char* title, glm::ivec2 size) {
    Graphics::requestWindowAttributes();
    SDL_Window* window = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                          SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) fail("cannot open a window with OpenGL ES 3");
    // A size below the smallest lowers the minimum with it, so the window keeps the size asked
    // for.
    SDL_SetWindowMinimumSize(window, std::min(SMALLEST.x, size.x), std::min(SMALLEST.y, size.y));
    return window;
}

void followWishes(const Input& input) {
    if (input.cursorLocked != bool(SDL_GetRelativeMouseMode())) SDL_SetRelativeMouseMode(SDL_bool(input.cursorLocked));
    if (SDL_HasScreenKeyboardSupport() && input.textEntryActive != bool(SDL_IsTextInputActive())) {
        input.textEntryActive ? SDL_StartTextInput() : SDL_StopTextInput();
    }
}

}  // namespace

Window::Video::Video() {
    chooseVideoDriver();
    // Input turns fingers into a pointer, and the mouse into a finger, itself.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) fail("cannot open the display");
}

Window::Video::~Video() {
    SDL_Quit();
}

// The portrait is worked out even when a size is given; it can query the display because `video`
// is already constructed.
Window::Window(const char* title, std::optional<glm::ivec2> size)
    : window(createWindow(title, size.value_or(fittingPortrait())), SDL_DestroyWindow) {}

glm::ivec2 Window::pixelSize() const {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(handle(), &size.x, &size.y);
    return glm::max(size, 1);
}

void Window::pumpEvents(Input& input) {
    followWishes(input);
    for (SDL_Event event; SDL_PollEvent(&event);) handleEvent(event, input);
}

void Window::handleEvent(const SDL_Event& event, Input& input) {
    if (event.type == SDL_QUIT) closed = true;
    // Read from the window's flags, so every window event brings it up to date, whichever kind it
    // is.
    if (event.type == SDL_WINDOWEVENT) minimized = SDL_GetWindowFlags(handle()) & SDL_WINDOW_MINIMIZED;

    glm::ivec2 points;
    SDL_GetWindowSize(handle(), &points.x, &points.y);
    if (auto translated = toInputEvent(event, {glm::max(points, 1), pixelSize()})) input.post(std::move(*translated));
}

void Window::waitForEvents() {
    // With a null pointer SDL leaves the event in its queue, where pumpEvents finds it.
    SDL_WaitEventTimeout(nullptr, WAIT_MILLISECONDS);
}

void Window::present() {
    // Checked on every frame, so vertical sync is asked for again whenever it is off. Adaptive
    // sync, -1, is left as it is.
    if (SDL_GL_GetSwapInterval() == 0) SDL_GL_SetSwapInterval(1);
    SDL_GL_SwapWindow(handle());
}

}  // namespace engine
