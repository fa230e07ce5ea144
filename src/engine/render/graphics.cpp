/*
 * Draws frames and screenshots with a device that owns the context, the painter and the screen's
 * film. paint does the shared work: cameras with a target texture, then screen cameras, then
 * overlays. drawFrame copies the result to a window, while screenshot reads it back. ready creates
 * an offscreen device on first use, and the code after it relies on the device being there.
 */
#include "engine/render/graphics.h"

#include "engine/render/camera.h"
#include "engine/render/pipeline/scene_painter.h"

namespace engine {
namespace {

/// Gives the screen another size while it lives.
class BorrowedScreen {
public:
    // The destructor puts the old size back even when drawing throws.
    explicit BorrowedScreen(Vec2 size) : original(std::exchange(Run::current().config.screenSize, size)) {}
    ~BorrowedScreen() { Run::current().config.screenSize = original; }

private:
    Vec2 original;
};

}  // namespace

/// The context comes first, so that it is the last to go.
struct Graphics::Device {
    std::unique_ptr<gl::Context> context;
    bool hasWindow;
    ScenePainter painter;
    Film screen;

    Device(std::unique_ptr<gl::Context> context, bool hasWindow) : context(std::move(context)), hasWindow(hasWindow) {}

    void shoot(const Camera& camera, Film& film) {
        painter.paint(composeShot(camera, film.size().x / film.size().y), film);
    }
};

Graphics::Graphics() = default;
// Defined here because unique_ptr needs the complete Device to delete it.
Graphics::~Graphics() = default;

void Graphics::attachWindow(SDL_Window* window) {
    // The old context and its objects go before the new one is made; if that throws, no device is
    // left.
    device.reset();
    device = std::make_unique<Device>(gl::Context::forWindow(window), true);
}

Graphics::Device& Graphics::ready() {
    if (!device) device = std::make_unique<Device>(gl::Context::offscreen(), false);
    return *device;
}

void Graphics::render(const Camera& camera, RenderTexture& target) {
    ready().shoot(camera, target.film());
    device->painter.develop(target.film());
}

void Graphics::paint() {
    // Counting restarts here, so textures rendered between frames add to the previous figures.
    ready().painter.statistics = {};
    const List<Ref<Camera>> cameras = Camera::all();
    // Textures come first, so that screen cameras can show this frame's pictures.
    for (const Ref<Camera>& camera : cameras) {
        if (camera->targetTexture) render(*camera, *camera->targetTexture);
    }
    device->screen.load(roundToInt(screenSize().x), roundToInt(screenSize().y), Color::BLACK);
    for (const Ref<Camera>& camera : cameras) {
        if (!camera->targetTexture) device->shoot(*camera, device->screen);
    }
    device->painter.develop(device->screen);
    for (const Overlay& overlay : overlays) {
        device->screen.bindPicture();
        guarded("Cannot draw an overlay: ", [&] { overlay(device->painter.statistics); });
        // The next overlay gets the promised state, and no leftover scissor clips the copy to the
        // window.
        gl::resetState();
    }
}

void Graphics::drawFrame() {
    paint();
    if (device->hasWindow) device->screen.picture().copyToWindow();
}

Bitmap Graphics::screenshot() {
    paint();
    return device->screen.picture().read();
}

Bitmap Graphics::screenshot(int width, int height) {
    const BorrowedScreen resized({width, height});
    return screenshot();
}

gl::DrawStatistics Graphics::statistics() const {
    return device ? device->painter.statistics : gl::DrawStatistics();
}

}  // namespace engine
