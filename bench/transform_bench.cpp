/*
 * Times reading the world position at the end of ten nested links whose root moves before each
 * read, so the previous result is out of date.
 */
#include <benchmark/benchmark.h>

#include "engine/engine.h"

namespace engine {
namespace {

void WorldPoseOfADeepChain(benchmark::State& state) {
    const Run run;
    const Ref<Transform> root = createObject("Root")->transform();
    Ref<Transform> tip = root;
    for (int i = 0; i < 10; ++i) tip = createObject("Link", tip)->transform();
    for (auto _ : state) {
        root->translate(UP);
        benchmark::DoNotOptimize(tip->position());
    }
}
BENCHMARK(WorldPoseOfADeepChain);

}  // namespace
}  // namespace engine
