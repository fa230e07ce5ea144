// Put into the real game with LD_PRELOAD, it reports when the first frame reached the window, in seconds after the
// moment in QUELLOR_LAUNCHED_NS (nanoseconds of the real-time clock), and after QUELLOR_FRAMES frames (1 unless set)
// the peak memory of the process. Then it ends the process.

#include <dlfcn.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <string>

struct SDL_Window;

namespace {

long long envNumber(const char* name, long long fallback) {
    const char* value = std::getenv(name);
    return value ? std::atoll(value) : fallback;
}

long long nowNs() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return now.tv_sec * 1'000'000'000LL + now.tv_nsec;
}

/// In megabytes.
double peakMemory() {
    std::ifstream status("/proc/self/status");
    for (std::string name; status >> name;) {
        double kilobytes = 0;
        if (name == "VmHWM:" && status >> kilobytes) return kilobytes / 1024;
    }
    return 0;
}

}  // namespace

extern "C" __attribute__((visibility("default"))) void SDL_GL_SwapWindow(SDL_Window* window) {
    using Swap = void (*)(SDL_Window*);
    static const auto swap = reinterpret_cast<Swap>(dlsym(RTLD_NEXT, "SDL_GL_SwapWindow"));
    static long long frames = 0;
    swap(window);
    if (++frames == 1) {
        std::printf("first frame after %.3f s\n", double(nowNs() - envNumber("QUELLOR_LAUNCHED_NS", 0)) / 1e9);
    }
    if (frames >= envNumber("QUELLOR_FRAMES", 1)) {
        std::printf("peak memory after %lld frames: %.0f MB\n", frames, peakMemory());
        std::fflush(stdout);
        _exit(EXIT_SUCCESS);
    }
}
