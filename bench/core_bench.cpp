/*
 * Measures the engine's frame loop and its instantiation on large object trees. Two benchmarks
 * fill a Run with components, routines or tweens and pass it to measureFrames, which times whole
 * frames and counts allocations; the third times copying a tree.
 */
#include <benchmark/benchmark.h>

#include "allocations.h"
#include "engine/tween/tween.h"

namespace engine {
namespace {

class BenchSpinner : public Component {
public:
    float speed = 90;
    Ref<Transform> neighbour;

    Routine doBob() {
        for (;;) {
            transform().setLocalPosition(UP * angle);
            co_await nextFrame();
        }
    }

protected:
    void OnUpdate() override {
        angle += speed * Time::delta();
        transform().setLocalEulerAngles(UP * angle);
    }

private:
    float angle = 0;
};

COMPONENT(BenchSpinner, Component, FIELDS(speed, neighbour));

/// Each object has up to ten children.
List<Ref<Object>> createTree(int count, Ref<Object> root) {
    List<Ref<Object>> objects{root};
    // Objects 1 to 10 hang under object 0, 11 to 20 under object 1, and so on, so a parent exists
    // before its children.
    for (int i = 1; i < count; ++i) objects.push_back(createObject("Part", objects[(i - 1) / 10]->transform()));
    return objects;
}

void startTween(Transform& target) {
    // Looping forever keeps the tween alive however many frames the benchmark runs.
    tween::move(target, {1, 2, 3}, 2).loops(Tween::FOREVER);
}

void measureFrames(benchmark::State& state, Run& run) {
    // Ten untimed frames keep first-frame work out of the time and the allocation count.
    for (int i = 0; i < 10; ++i) run.frame(1.f / 60);
    size_t allocations = 0;
    for (auto _ : state) {
        const size_t before = allocationCount();
        run.frame(1.f / 60);
        allocations += allocationCount() - before;
    }
    // The sum over all timed frames, not an average per frame.
    state.counters["allocations"] = double(allocations);
}

/// 10,000 objects, of which 1,000 update, with 1,000 routines and 1,000 tweens.
void BusyFrame(benchmark::State& state) {
    Run run;
    const List<Ref<Object>> objects = createTree(10000, createObject("Root"));
    // The last parent is (9999 - 1) / 10 = 999, so objects from 1000 on have no children. Steps of
    // 9 give 1000, 1009 ... 9991, which is 1,000 objects, and i + 1 stays in range.
    for (int i = 1000; i < objects.count(); i += 9) {
        const Ref<BenchSpinner> spinner = objects[i]->add<BenchSpinner>();
        spinner->start(spinner->doBob());
        startTween(objects[i + 1]->transform());
    }
    measureFrames(state, run);
}
BENCHMARK(BusyFrame)->Unit(benchmark::kMillisecond);

void ThousandTweens(benchmark::State& state) {
    Run run;
    for (int i = 0; i < 1000; ++i) startTween(createObject("Mover")->transform());
    measureFrames(state, run);
}
BENCHMARK(ThousandTweens)->Unit(benchmark::kMillisecond);

/// Every object carries a component with a reference to remap.
void Instantiate500Objects(benchmark::State& state) {
    Run run;
    const List<Ref<Object>> objects = createTree(500, parseTemplate("{}"));
    // The neighbour is inside the copied tree, at half the index, so the reference has to be
    // remapped to the copy.
    for (int i = 0; i < objects.count(); ++i) objects[i]->add<BenchSpinner>()->neighbour = objects[i / 2]->transform();
    for (auto _ : state) {
        const Ref<Object> copy = instantiate(objects[0]);
        // Destroying the copy and running a frame happen with the clock stopped, so only
        // instantiate is timed.
        state.PauseTiming();
        destroy(copy);
        run.frame(1.f / 60);
        state.ResumeTiming();
    }
}
BENCHMARK(Instantiate500Objects)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace engine
