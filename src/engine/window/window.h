#pragma once

#include <memory>
#include <optional>

#include "engine/input/input.h"

struct SDL_Window;
union SDL_Event;

namespace engine {

/// The game's resizable window and the source of its input. SIGINT and SIGTERM count as closing it.
class Window {
public:
    /// `size` is in the desktop's points; without it the window is a portrait that fits the display.
    /// Throws a one-line error when there is no display or no OpenGL ES 3.
    Window(const char* title, std::optional<glm::ivec2> size);

    SDL_Window* handle() const { return window.get(); }
    /// More than the size in points on a high-density display.
    glm::ivec2 pixelSize() const;
    bool isMinimized() const { return minimized; }
    bool wasClosed() const { return closed; }

    /// Posts what has happened to `input`, and follows its wishes for the cursor and the keyboard.
    void pumpEvents(Input& input);
    /// Sleeps until something happens, or for a short while.
    void waitForEvents();
    /// Shows the frame just drawn.
    void present();

private:
    struct Video {
        Video();
        Video(const Video&) = delete;
        ~Video();
    };

    void handleEvent(const SDL_Event& event, Input& input);

    Video video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
    bool minimized = false;
    bool closed = false;
};

}  // namespace engine
