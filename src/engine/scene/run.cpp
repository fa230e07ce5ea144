/*
 * Runs one life of the game: keeps the clock, owns the services and drives each frame through its
 * phases. frame() advances the clock first, then lets physics catch up in fixed steps, and then
 * goes through the remaining phases, with routines resumed in between. In a phase the World goes
 * before the services. The current Run is a global that service<T>() looks up, so services can be
 * used only while a Run exists.
 */
#include "engine/scene/run.h"

#include "engine/assets/library.h"
#include "engine/core/log.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

constexpr float MAX_TIME_SCALE = 100;

struct Clock {
    double now = 0;
    double realNow = 0;
    double unsimulated = 0;  ///< Game time that physics has yet to catch up with.
    float delta = 0;
    float realDelta = 0;
    float scale = 1;
    int frame = 0;
    bool inPhysicsStep = false;
};

Run* currentRun = nullptr;
Clock runClock;

std::vector<std::function<void()>>& staticResets() {
    static std::vector<std::function<void()>> resets;
    return resets;
}

}  // namespace

Run::Run(RunConfig runConfig) : config(std::move(runConfig)), random(config.seed) {
    if (currentRun) throwError("Only one run can exist at a time");
    if (config.contentFolders.empty()) {
        config.contentFolders = {programFolder() / "content", programFolder() / "generated"};
    }
    // Set before any service is asked for, since service<T>() finds the run through this pointer.
    currentRun = this;
    runClock = {};
    // Made first so that they go last: the other services may use them to the end.
    service<World>();
    service<Scheduler>();
    service<Library>();
}

Run::~Run() {
    service<World>().destroyEverything();
    // Counted by index, here and in the other loops over services: a call may make a new service,
    // which can move the vector's contents, and the loop then reaches the new one too.
    for (size_t i = 0; i < services.size(); ++i) guarded("", [&] { services[i]->OnShutdown(); });
    service<Library>().unloadEverything();
    while (!services.empty()) {
        const std::unique_ptr<Service> last = std::move(services.back());
        services.pop_back();
        // The slot is emptied before the destructor runs, at the end of this pass, so
        // findService() does not answer a service that is being destroyed.
        std::ranges::replace(slots, last.get(), nullptr);
    }
    for (const auto& reset : staticResets()) reset();
    setLogEnabled(true);
    currentRun = nullptr;
}

Run& Run::current() {
    if (!currentRun) throwError("The engine is not running");
    return *currentRun;
}

bool Run::exists() {
    return currentRun != nullptr;
}

void Run::frame(float realDelta) {
    ++runClock.frame;
    // Caps a long frame: 0.5 s counts as 0.1 s, which at a scale of 2 adds 0.2 s of game time, or
    // ten physics steps.
    runClock.realDelta = realDelta > 0 ? std::min(realDelta, Time::MAX_DELTA) : 0;
    runClock.delta = runClock.realDelta * runClock.scale;
    runClock.realNow += runClock.realDelta;
    runClock.now += runClock.delta;

    World& world = service<World>();
    Scheduler& scheduler = service<Scheduler>();
    // What was destroyed between two frames, as on a pause, must be gone for whoever waited a frame for that.
    world.finishFrame();
    runPhysicsSteps();
    runPhase(Phase::Input);
    runPhase(Phase::Device);
    world.startComponents();
    runPhase(Phase::Update);
    scheduler.resume(Wait::Frame);
    scheduler.makeDueCalls();
    for (Phase phase :
         {Phase::Tweens, Phase::Animation, Phase::Ik, Phase::Puppet, Phase::LateUpdate, Phase::Effects, Phase::Draw}) {
        runPhase(phase);
    }
    scheduler.resume(Wait::EndOfFrame);
    world.finishFrame();
    runPhase(Phase::FrameEnd);
}

void Run::runPhysicsSteps() {
    runClock.unsimulated += runClock.delta;
    runClock.inPhysicsStep = true;
    // What is left over carries to the next frame: 0.05 s makes two steps and keeps 0.01 s. The
    // small tolerance keeps rounding from putting off a step that is due.
    while (runClock.unsimulated >= Time::FIXED_DELTA - 1e-7) {
        runClock.unsimulated -= Time::FIXED_DELTA;
        runPhase(Phase::FixedUpdate);
        runPhase(Phase::Physics);
        service<Scheduler>().resume(Wait::PhysicsStep);
    }
    runClock.inPhysicsStep = false;
}

void Run::runPhase(Phase phase) {
    service<World>().tick(phase);
    for (size_t i = 0; i < services.size(); ++i) guarded("", [&] { services[i]->OnPhase(phase); });
}

void Run::setPaused(bool value) {
    // Only a change is passed on, and frame() does not look at this flag.
    if (std::exchange(paused, value) == value) return;
    service<World>().notifyPause(value);
    for (size_t i = 0; i < services.size(); ++i) guarded("", [&] { services[i]->OnPause(value); });
}

Service& Run::addService(int slot, std::unique_ptr<Service> service) {
    if (slot >= static_cast<int>(slots.size())) slots.resize(slot + 1);
    slots[slot] = service.get();
    return *services.emplace_back(std::move(service));
}

// The count goes on across runs, because a service type keeps its number for the life of the
// program.
int Run::newServiceSlot() {
    static int count = 0;
    return count++;
}

double Time::preciseNow() {
    return runClock.now;
}

float Time::delta() {
    return runClock.inPhysicsStep ? FIXED_DELTA : runClock.delta;
}

double Time::preciseRealNow() {
    return runClock.realNow;
}

float Time::realDelta() {
    return runClock.realDelta;
}

int Time::frame() {
    return runClock.frame;
}

float Time::scale() {
    return runClock.scale;
}

void Time::setScale(float scale) {
    runClock.scale = scale > 0 ? std::min(scale, MAX_TIME_SCALE) : 0;
}

Random& rng() {
    return Run::current().random;
}

Vec2 screenSize() {
    return Run::current().config.screenSize;
}

bool isPlaying() {
    return !Run::current().config.editMode;
}

std::filesystem::path programFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

bool detail::callAfterEachRun(std::function<void()> reset) {
    staticResets().push_back(std::move(reset));
    return true;
}

}  // namespace engine
