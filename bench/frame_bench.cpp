/*
 * Times a complete drawn frame of a showcase scene, from the game update to the picture read back,
 * and reports its median beside the bare driver's cost.
 */
#include <benchmark/benchmark.h>

#include "driver_floor.h"
#include "engine/render/graphics.h"
#include "shipped_game.h"

namespace engine {
namespace {

/// A whole 540x960 frame with a moving character, shadows and widgets. Reading it back waits for the driver.
void FrameWithShadowsAndWidgets(benchmark::State& state) {
    // Taken before this benchmark's own Run exists, because the floor has to be measured with no
    // run alive.
    const double floorMs = quellor::driverFloorMs();
    const auto folder = programFolder();
    Run run({.contentFolders = {folder / "content", folder / "generated", folder / "fixtures"}});
    loadSceneNow("render/showcase_with_widgets");
    Transform& hero = findObject("Hero")->transform();
    Graphics& graphics = service<Graphics>();
    // An untimed first picture keeps the one-off cost of first drawing out of the samples.
    graphics.screenshot();
    quellor::FrameTimes times;
    for (auto _ : state) {
        const double began = quellor::wallSeconds();
        hero.rotate(UP);
        run.frame(1.f / 60);
        benchmark::DoNotOptimize(graphics.screenshot());
        times.add((quellor::wallSeconds() - began) * 1000);
    }
    state.counters["median_ms"] = times.percentile(50);
    quellor::reportBesideFloor(state, times.percentile(50), floorMs);
    // Read after the loop, so these counts describe the last picture.
    state.counters["drawCalls"] = graphics.statistics().drawCalls;
    state.counters["trianglesWithShadowPass"] = graphics.statistics().triangles;
}
BENCHMARK(FrameWithShadowsAndWidgets)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

}  // namespace
}  // namespace engine
