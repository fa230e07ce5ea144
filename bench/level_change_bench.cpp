// The shipped main line, won level after level by the automatic player.

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <ctime>

#include <fstream>
#include <optional>

#include "engine/render/graphics.h"
#include "engine/scene/scheduler.h"
#include "engine/tween/tween.h"
#include "shipped_game.h"

namespace quellor {
namespace {

constexpr int FIRST_SAMPLE = 100;
constexpr int LEVEL_CHANGES = 500;

/// The longest real time between the ends of two frames since the last `restart`. It includes what the player
/// does between frames, which is little beside a stall.
struct LongestFrame : Service {
    double last = 0;
    double longest = 0;

    void restart() {
        last = wallSeconds();
        longest = 0;
    }

    void OnPhase(Phase phase) override {
        if (phase != Phase::FrameEnd) return;
        const double now = wallSeconds();
        longest = std::max(longest, now - last);
        last = now;
    }
};

/// In megabytes: `field` of /proc/self/status, as VmRSS or VmHWM.
double memoryStatus(const std::string& field) {
    std::ifstream status("/proc/self/status");
    for (std::string name; status >> name;) {
        double kilobytes = 0;
        if (name == field + ":" && status >> kilobytes) return kilobytes / 1024;
    }
    return 0;
}

/// What a leak would make grow.
struct Census {
    double heapMB = double(mallinfo2().uordblks) / (1024 * 1024);
    double residentMB = memoryStatus("VmRSS");
    int objects = objectCount();
    int tweens = tween::liveCount();
    int routines = service<Scheduler>().count();
};

double growthPercent(double first, double last) {
    return first > 0 ? (last / first - 1) * 100 : last > 0 ? 100 : 0;
}

double threadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

/// In seconds: how much more of the main thread's time the first picture of the level takes than the next, for
/// which all is on the driver. Time on the processor, since the wall clock of a busy machine wavers more than that.
double timeFirstPicture(Graphics& graphics) {
    const double began = threadSeconds();
    benchmark::DoNotOptimize(graphics.screenshot());
    const double between = threadSeconds();
    benchmark::DoNotOptimize(graphics.screenshot());
    return std::max(0., 2 * between - began - threadSeconds());
}

/// The longest of some times, and where it was.
struct Longest {
    double seconds = 0;
    std::string where;

    void add(double time, const std::string& place) {
        if (time > seconds) *this = {time, place};
    }
};

void playLevelChanges(benchmark::State& state) {
    ShippedGame game({}, {.unhurriedLoads = true});
    LongestFrame& frames = service<LongestFrame>();
    Graphics& graphics = service<Graphics>();
    // The game draws from its first frame on, so its shaders are ready before the first change.
    timeFirstPicture(graphics);
    Longest stall;
    Longest upload;
    std::optional<Census> first;
    std::string firstLevel;
    int changes = 0;
    for (auto _ : state) {
        // Levels differ in what they hold, so the census compares the same level, the first time that it comes
        // round again from the 500th change on.
        while (game.error.message.empty() &&
               (changes < LEVEL_CHANGES || levelName(*GameManager::Instance->level) != firstLevel)) {
            game.player.winLevel();
            frames.restart();
            game.player.goOn();
            ++changes;
            const std::string level = levelName(*GameManager::Instance->level);
            stall.add(frames.longest, level);
            upload.add(timeFirstPicture(graphics), level);
            if (changes == FIRST_SAMPLE) {
                first = Census();
                firstLevel = levelName(*GameManager::Instance->level);
            }
        }
    }
    if (!game.error.message.empty()) return state.SkipWithError(game.error.message.c_str());
    const Census last;
    state.counters["changes"] = changes;
    state.counters["stall_ms"] = stall.seconds * 1000;
    state.counters["upload_ms"] = upload.seconds * 1000;
    state.SetLabel(formatText("the longest stall on the way to {}, upload in {}", stall.where, upload.where));
    state.counters["peak_MB"] = memoryStatus("VmHWM");
    state.counters["heap_MB"] = last.heapMB;
    state.counters["heap_%"] = growthPercent(first->heapMB, last.heapMB);
    state.counters["resident_%"] = growthPercent(first->residentMB, last.residentMB);
    state.counters["objects"] = last.objects;
    state.counters["objects_%"] = growthPercent(first->objects, last.objects);
    state.counters["tweens"] = last.tweens;
    state.counters["tweens_%"] = growthPercent(first->tweens, last.tweens);
    state.counters["routines"] = last.routines;
    state.counters["routines_%"] = growthPercent(first->routines, last.routines);
}

/// Stalls, memory and growth from the 100th to the 500th level change. Each new level is drawn twice, so that the
/// driver's memory counts too.
void LevelChanges(benchmark::State& state) {
    try {
        playLevelChanges(state);
    } catch (const std::exception& error) {
        state.SkipWithError(error.what());
    }
}
BENCHMARK(LevelChanges)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace
}  // namespace quellor
