#include "engine/render/gl/context.h"

#define EGL_NO_X11
#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES3/gl3.h>
#include <SDL_video.h>
#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <stdexcept>

#ifdef __SANITIZE_ADDRESS__
#include <dlfcn.h>
#include <link.h>

// Graphics drivers, and the D-Bus library that SDL opens with a window, keep state until the process ends.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:_dri.so\nleak:libEGL\nleak:libGLX\nleak:libLLVM\nleak:libdbus-1\n";
}

// This runtime's record of the thread-local blocks of libraries loaded while running, as the driver's are, can hold
// bounds that are not the block's (0x3cd3 to 0x1800004dd5 on one run). The leak check at exit then faults reading
// through them, depending on where the blocks lie. They belong to the driver, whose leaks are not reported anyway.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
#endif

namespace engine::gl {
namespace {

// Which context is current is a fact about the process, not about a run.
int lastSerial = 0;
int livingSerial = 0;
bool livingIsSoftware = false;
// Pictures are read on other threads too.
std::atomic<int> largestTexture = 0;

/// By the names that Mesa's and other software rasterisers give themselves.
bool isSoftwareRenderer(std::string_view renderer) {
    constexpr std::string_view SOFTWARE[] = {"llvmpipe", "softpipe", "SwiftShader", "Software Rasterizer"};
    return std::ranges::any_of(SOFTWARE, [&](std::string_view name) { return renderer.find(name) != renderer.npos; });
}

[[noreturn]] void failToCreate(std::string_view reason) {
    throw std::runtime_error(fmt::format("OpenGL ES 3 is not available: {}", reason));
}

/// The leak checker can tell a driver's memory from ours only if the driver is still loaded at exit.
void keepDriverLoaded() {
#ifdef __SANITIZE_ADDRESS__
    std::string driver;
    const auto findDriver = [](dl_phdr_info* library, size_t, void* found) {
        if (std::string_view(library->dlpi_name).ends_with("_dri.so"))
            *static_cast<std::string*>(found) = library->dlpi_name;
        return 0;
    };
    dl_iterate_phdr(findDriver, &driver);
    if (!driver.empty()) dlopen(driver.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
#endif
}

class WindowContext : public Context {
public:
    explicit WindowContext(SDL_Window* window) : context(SDL_GL_CreateContext(window)) {
        if (!context) failToCreate(SDL_GetError());
        keepDriverLoaded();
        noteDriver();
    }
    ~WindowContext() override { SDL_GL_DeleteContext(context); }

private:
    SDL_GLContext context;
};

/// Needs no display server. The driver stays loaded, so that later runs get their context quickly.
class OffscreenContext : public Context {
public:
    OffscreenContext() : display(eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, nullptr, nullptr)) {
        if (!eglInitialize(display, nullptr, nullptr)) failToCreate("no offscreen EGL display");
        const EGLint attributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
        eglBindAPI(EGL_OPENGL_ES_API);
        context = eglCreateContext(display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, attributes);
        if (!context || !eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context)) {
            failToCreate(fmt::format("EGL error {:#x}", eglGetError()));
        }
        noteDriver();
    }
    ~OffscreenContext() override {
        eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        eglDestroyContext(display, context);
    }

private:
    EGLDisplay display;
    EGLContext context = EGL_NO_CONTEXT;
};

}  // namespace

Context::Context() {
    livingSerial = ++lastSerial;
}

Context::~Context() {
    livingSerial = 0;
    livingIsSoftware = false;
    largestTexture = 0;
}

void Context::noteDriver() {
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    livingIsSoftware = renderer && isSoftwareRenderer(renderer);
    GLint side = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &side);
    largestTexture = side;
}

void Context::requestAttributes() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    // The window only ever receives finished pictures.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
}

std::unique_ptr<Context> Context::forWindow(SDL_Window* window) {
    return std::make_unique<WindowContext>(window);
}

std::unique_ptr<Context> Context::offscreen() {
    return std::make_unique<OffscreenContext>();
}

int Context::currentSerial() {
    return livingSerial;
}

bool Context::drawsInSoftware() {
    return livingIsSoftware;
}

int Context::largestTextureSide() {
    return largestTexture;
}

}  // namespace engine::gl
