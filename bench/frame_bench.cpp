#include <benchmark/benchmark.h>

#include "engine/render/graphics.h"

namespace engine {
namespace {

/// A whole 540x960 frame with a moving character, shadows and widgets. Reading it back waits for the driver.
void FrameWithShadowsAndWidgets(benchmark::State& state) {
    const auto folder = programFolder();
    Run run({.contentFolders = {folder / "content", folder / "generated", folder / "fixtures"}});
    loadSceneNow("render/showcase_with_widgets");
    Transform& hero = findObject("Hero")->transform();
    Graphics& graphics = service<Graphics>();
    graphics.screenshot();
    for (auto _ : state) {
        hero.rotate(UP);
        run.frame(1.f / 60);
        benchmark::DoNotOptimize(graphics.screenshot());
    }
    state.counters["drawCalls"] = graphics.statistics().drawCalls;
    state.counters["trianglesWithShadowPass"] = graphics.statistics().triangles;
}
BENCHMARK(FrameWithShadowsAndWidgets)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

}  // namespace
}  // namespace engine
