#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "engine/math/random.h"

namespace engine {

/// The parts of a frame, in order. In each, the components that take part go first, then the services.
enum class Phase {
    FixedUpdate,  ///< With `Physics`, once for each 0.02 s of game time.
    Physics,
    Input,
    Device,
    Update,  ///< After the start hooks; the routines follow.
    Tweens,
    Animation,
    Ik,
    Puppet,
    LateUpdate,
    Effects,   ///< Whatever follows the final poses: particles, trails, sound positions.
    Draw,      ///< The end-of-frame routines follow.
    FrameEnd,  ///< After the frame's destructions.
};
inline constexpr int PHASE_COUNT = static_cast<int>(Phase::FrameEnd) + 1;

/// State that lives for one run and needs no object. `service<T>()` makes it on first use.
class Service {
public:
    virtual ~Service() = default;

    virtual void OnPhase(Phase) {}
    /// After the components have been told.
    virtual void OnPause(bool /*paused*/) {}
    /// The run is ending: the scene is gone, the resources and the other services are still there.
    virtual void OnShutdown() {}
};

struct RunConfig {
    /// Where resources are looked for, in order. Left empty: content/ and generated/ beside the program.
    std::vector<std::filesystem::path> contentFolders;
    uint64_t seed = 1;
    Vec2 screenSize{540, 960};
    /// Objects are active, but no hook runs and destroying is immediate.
    bool editMode = false;
    /// Lets an asynchronous load take as many frames as it needs. Off, it takes exactly one, so that runs repeat.
    bool unhurriedLoads = false;
};

/// One life of the whole game: its scene, clock, resources and services. There is at most one at a time.
class Run {
public:
    explicit Run(RunConfig config = {});
    Run(const Run&) = delete;
    ~Run();

    static Run& current();
    static bool exists();

    /// Plays one frame that took `realDelta` seconds.
    void frame(float realDelta);
    /// Tells components and services that the program went to the background, or came back.
    void setPaused(bool paused);
    bool isPaused() const { return paused; }

    RunConfig config;
    Random random;
    int targetFrameRate = 60;
    bool quitRequested = false;

    Service* findService(int slot) const { return slot < static_cast<int>(slots.size()) ? slots[slot] : nullptr; }
    Service& addService(int slot, std::unique_ptr<Service> service);
    static int newServiceSlot();

private:
    void runPhysicsSteps();
    void runPhase(Phase phase);

    std::vector<Service*> slots;
    std::vector<std::unique_ptr<Service>> services;  ///< Oldest first.
    bool paused = false;
};

template <class T>
T& service() {
    static const int slot = Run::newServiceSlot();
    Run& run = Run::current();
    Service* found = run.findService(slot);
    return static_cast<T&>(found ? *found : run.addService(slot, std::make_unique<T>()));
}

/// Seconds. The game clock follows the time scale; the real clock does not.
struct Time {
    static constexpr float FIXED_DELTA = 0.02f;
    /// A frame that took longer counts as this long.
    static constexpr float MAX_DELTA = 0.1f;

    static float now() { return static_cast<float>(preciseNow()); }
    static double preciseNow();
    /// The frame's length on the game clock; `FIXED_DELTA` during a physics step.
    static float delta();
    static float realNow() { return static_cast<float>(preciseRealNow()); }
    static double preciseRealNow();
    static float realDelta();
    static int frame();
    static float scale();
    /// Takes effect from the next frame. Less than 0 counts as 0.
    static void setScale(float scale);
};

/// The run's own random source. Seed any other generator from its `next()`.
Random& rng();
/// In pixels.
Vec2 screenSize();
/// False in edit mode.
bool isPlaying();
std::filesystem::path programFolder();

namespace detail {
bool callAfterEachRun(std::function<void()> reset);
}

}  // namespace engine

#define ENGINE_JOIN_TOKENS(a, b) a##b
#define ENGINE_JOIN(a, b) ENGINE_JOIN_TOKENS(a, b)
#define ENGINE_AT_STARTUP [[maybe_unused]] static const bool ENGINE_JOIN(atStartup, __COUNTER__)

/// Gives a static variable its first value back whenever a run ends. A static `Ref` needs none of this.
#define RESET_EACH_RUN(variable) \
    ENGINE_AT_STARTUP = ::engine::detail::callAfterEachRun([first = variable] { variable = first; })
