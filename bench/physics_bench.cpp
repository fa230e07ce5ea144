#include <benchmark/benchmark.h>

#include "engine/engine.h"
#include "engine/physics/physics.h"
#include "engine/puppet/puppet.h"

namespace engine {
namespace {

/// A whole frame of one physics step, animation included. Pinned they stand; unpinned they lie on the floor.
void PhysicsStepWithTwoPuppets(benchmark::State& state) {
    Run run;
    createObject("Floor")->add<BoxCollider>([](BoxCollider& floor) {
        floor.size = {60, 2, 60};
        floor.center = -UP;
    });
    for (float x : {-3.0f, 3.0f}) instantiate(load<Object>("characters/woman_puppet"), RIGHT * x, Quat());
    for (const Ref<Puppet>& puppet : findComponents<Puppet>()) puppet->pinWeight = static_cast<float>(state.range());
    for (int i = 0; i < 250; ++i) run.frame(Time::FIXED_DELTA);
    for ([[maybe_unused]] auto _ : state) run.frame(Time::FIXED_DELTA);
}

BENCHMARK(PhysicsStepWithTwoPuppets)->ArgName("pin")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace engine
