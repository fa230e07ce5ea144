#pragma once

#include "engine/engine.h"
#include "engine/render/bitmap.h"
#include "engine/render/gl/geometry.h"

namespace engine {

class Camera;
class RenderTexture;

/// Draws the run's cameras, then its overlays. Reach it with `service<Graphics>()`. It has no OpenGL context until a
/// window is attached or the first picture is asked for.
class Graphics : public Service {
public:
    /// Draws on the finished scene. It finds a target of `screenSize()` pixels bound, with an 8-bit stencil buffer
    /// that it must clear itself, and with depth test, culling and blending off. It may leave any state behind.
    using Overlay = std::function<void(gl::DrawStatistics&)>;

    Graphics();
    ~Graphics() override;

    /// Call before creating the SDL window, which needs the flag `SDL_WINDOW_OPENGL`.
    static void requestWindowAttributes() { gl::Context::requestAttributes(); }
    /// Creates the window's context; throws a one-line error without OpenGL ES 3. The window must outlive the run.
    void attachWindow(SDL_Window* window);

    /// Overlays are drawn in the order in which they were added.
    void addOverlay(Overlay overlay) { overlays.push_back(std::move(overlay)); }

    /// Draws the scene as it is now at `screenSize()`, into the window's back buffer if there is a window.
    void drawFrame();
    /// The scene as it is now, overlays included. Needs no window.
    Bitmap screenshot();
    /// The same as if the screen had this size for a moment. Widgets adapt; no component gets a frame to react.
    Bitmap screenshot(int width, int height);

    /// Of the latest frame or screenshot.
    gl::DrawStatistics statistics() const;
    /// What `Camera::renderTo` does.
    void render(const Camera& camera, RenderTexture& target);

private:
    struct Device;

    /// Creates an offscreen context if there is none.
    Device& ready();
    void paint();

    std::unique_ptr<Device> device;
    std::vector<Overlay> overlays;
};

}  // namespace engine
