/*
 * Times two costs of a single character: solving a full-body pose for a set of goals, and
 * advancing an animator by one frame and then reading its bone matrices. Setup stays outside the
 * timed loops.
 */
#include <benchmark/benchmark.h>

#include "engine/animation/animator.h"
#include "engine/engine.h"
#include "engine/ik/body_solver.h"

namespace engine {
namespace {

void FullBodySolveWithNineEffectors(benchmark::State& state) {
    const Run run;
    const HumanPose rest = readPose(requireHumanBones(require<Object>("models/woman")->transform()));
    const BodySolver solver(rest);
    IKGoals goals;
    for (int i = 0; i < IK_EFFECTOR_COUNT; ++i) {
        // Each goal lies within 0.6 of its bone's rest position. Goals are drawn once, before
        // timing, so all iterations solve the same problem.
        const Vec3 goal = toCharacterSpace(rest).positions[IK_EFFECTOR_BONES[i]] + rng().insideUnitSphere() * 0.6f;
        goals.effectors[i] = {goal, Quat(), 1, 1};
    }
    for (auto _ : state) benchmark::DoNotOptimize(solver.solve(rest, goals));
}
BENCHMARK(FullBodySolveWithNineEffectors);

void SampleAClipAndUpdateWorldPoses(benchmark::State& state) {
    const Run run;
    const Ref<Animator> animator = instantiate(require<Animator>("characters/woman"));
    const HumanBones bones = requireHumanBones(animator->transform());
    animator->play("walk");
    for (auto _ : state) {
        animator->update(1.f / 60);
        // Reading every bone puts the world matrices into the measured time.
        for (const Ref<Transform>& bone : bones) benchmark::DoNotOptimize(bone->matrix());
    }
}
BENCHMARK(SampleAClipAndUpdateWorldPoses);

}  // namespace
}  // namespace engine
