// Each shipped level in the real game, while a finger drags its handles.

#include <benchmark/benchmark.h>

#include "driver_floor.h"
#include "engine/render/graphics.h"
#include "shipped_game.h"

namespace quellor {
namespace {

constexpr float FRAME_SECONDS = 1.f / 60;
// At 60 frames a second this is 20 seconds of game time.
constexpr int FRAMES_WITHOUT_DRAWING = 1200;
// Two seconds of game time, in which the finger stays on its first handle as long as play is not
// interrupted.
constexpr int DRAWN_FRAMES = 120;

/// `draw` takes a picture of each frame at the screen's size on the OpenGL driver, and waits for it.
void dragAndTime(benchmark::State& state, const std::string& level, bool draw) {
    // The floor starts its own Run, so it has to be measured before ShippedGame creates one.
    // Without drawing there is nothing to compare.
    const double floorMs = draw ? driverFloorMs() : 0;
    ShippedGame game(level);
    Graphics& graphics = service<Graphics>();
    if (draw) graphics.screenshot();
    CirclingFinger finger;
    FrameTimes times;
    int drawCalls = 0;
    int heldFrames = 0;
    for (auto _ : state) {
        const Ref<Level> playing = game.player.canPlay() ? GameManager::Instance->level : nullptr;
        if (playing) {
            finger.move(*playing);
        } else {
            // While the level cannot be played the finger is up, so no touch carries over into the
            // next level; the next playable frame starts afresh on a handle.
            finger.lift();
        }
        // The clock starts after the finger has posted its touch, so choosing a handle is not
        // counted.
        const double began = wallSeconds();
        game.run.frame(FRAME_SECONDS);
        if (draw) benchmark::DoNotOptimize(graphics.screenshot());
        times.add((wallSeconds() - began) * 1000);
        // Keeps the highest count of any frame rather than the last one.
        if (draw) drawCalls = std::max(drawCalls, graphics.statistics().drawCalls);
        if (playing && CirclingFinger::isHolding(*playing)) ++heldFrames;
    }
    // One more frame lets the game handle the release, and comes before the check below so that
    // errors logged in it are reported too.
    finger.lift();
    game.run.frame(FRAME_SECONDS);
    if (!game.error.message.empty()) state.SkipWithError(game.error.message.c_str());
    state.counters["median_ms"] = times.percentile(50);
    state.counters["p99_ms"] = times.percentile(99);
    // Of the frames, those in which a handle took the finger; a level without handles has 0.
    state.counters["held_%"] = 100. * heldFrames / double(state.iterations());
    if (draw) {
        state.counters["drawCalls"] = drawCalls;
        reportBesideFloor(state, times.percentile(50), floorMs);
    }
}

// An exception, such as a game that does not boot, marks this one benchmark as failed and lets the
// others run.
void measureDragging(benchmark::State& state, const std::string& level, bool draw) {
    try {
        dragAndTime(state, level, draw);
    } catch (const std::exception& error) {
        state.SkipWithError(error.what());
    }
}

// The levels are known only once the catalogue has been read, so the benchmarks are registered at
// run time. The name drops everything up to the first slash: levels/a/b becomes DraggingFrame/a/b.
ENGINE_AT_STARTUP = [] {
    for (const std::string& level : shippedLevels()) {
        benchmark::RegisterBenchmark(("DraggingFrame/" + level.substr(level.find('/') + 1)).c_str(), measureDragging,
                                     level, false)
            ->Iterations(FRAMES_WITHOUT_DRAWING)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("DrawnDraggingFrame/" + level.substr(level.find('/') + 1)).c_str(),
                                     measureDragging, level, true)
            ->Iterations(DRAWN_FRAMES)
            ->Unit(benchmark::kMillisecond)
            ->MeasureProcessCPUTime()
            ->UseRealTime();
    }
    return true;
}();

}  // namespace
}  // namespace quellor
