#pragma once

#include <benchmark/benchmark.h>

namespace quellor {

/// The least that a drawn frame of the game's look costs on this driver, in milliseconds: one mesh of 25,000 lit
/// triangles that fills the screen and shades itself, through the game's own painter with its shadow pass and edge
/// smoothing, read back as the drawn benchmarks do. Measured on first use, once a process, with no run alive.
double driverFloorMs();

/// Puts the floor beside a drawn benchmark's median frame, as `floor_ms` and the multiple `x_floor`.
void reportBesideFloor(benchmark::State& state, double medianMs, double floorMs);

}  // namespace quellor
