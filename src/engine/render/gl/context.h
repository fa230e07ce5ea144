#pragma once

#include <memory>

struct SDL_Window;

namespace engine::gl {

/// An OpenGL ES 3 context, current for as long as it lives. There is one at a time.
class Context {
public:
    /// Tells SDL what the next window must offer.
    static void requestAttributes();
    /// Both throw a one-line error when OpenGL ES 3 is not to be had. The window must outlive its context.
    static std::unique_ptr<Context> forWindow(SDL_Window* window);
    static std::unique_ptr<Context> offscreen();

    /// Tells the living context from every earlier one; 0 while there is none.
    static int currentSerial();
    /// Whether the living context draws on the processor, where each extra sample of a pixel costs nearly as much as
    /// another pixel. False while there is none.
    static bool drawsInSoftware();
    /// The side of the largest texture that the living context takes; 0 while there is none. Safe from any thread.
    static int largestTextureSide();

    Context(const Context&) = delete;
    virtual ~Context();

protected:
    Context();
    /// Once the context is current: what its driver is and takes.
    static void noteDriver();
};

}  // namespace engine::gl
