/*
 * Measures a scrolling list of buttons in two ways: playing a frame of it without taking a
 * picture, and drawing it with a read back but without playing frames. Both run with 10 and 100
 * rows.
 */
#include <benchmark/benchmark.h>

#include "engine/engine.h"
#include "engine/render/graphics.h"

namespace engine {
namespace {

/// A backdrop and a masked list of buttons, many of them scrolled out of view.
void showList(int64_t rows) {
    const auto screen = instantiate(parseTemplate(
        "{base: ui/canvas, children: {Background: {template: ui/backdrop}, List: {template: ui/scroll_list}}}"));
    const auto row = parseTemplate("{base: ui/button, children: {Label: {components: [Text: Strike a pose]}}}");
    // Each row is a separate copy of the parsed template, placed under the list's content.
    for (int i = 0; i < rows; ++i) instantiate(row, screen->transform().findChild("List/Content"));
}

void PlayAFrameOfAWidgetList(benchmark::State& state) {
    Run run;
    showList(state.range());
    for (auto _ : state) run.frame(1.f / 60);
}
BENCHMARK(PlayAFrameOfAWidgetList)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);

void DrawAndReadBackAWidgetList(benchmark::State& state) {
    Run run;
    showList(state.range());
    // Draws once before timing, so that first-time work does not count.
    service<Graphics>().screenshot();
    for (auto _ : state) service<Graphics>().screenshot();
    state.counters["drawCalls"] = service<Graphics>().statistics().drawCalls;
}
BENCHMARK(DrawAndReadBackAWidgetList)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

}  // namespace
}  // namespace engine
