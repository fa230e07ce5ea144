#pragma once

#include <cstdint>

#include "engine/math/math.h"

namespace engine {

/// A small generator that gives the same numbers for the same seed everywhere.
class Random {
public:
    explicit Random(uint64_t seed = 0) : state(seed) {}

    uint64_t next();
    /// In [0, 1).
    float value();
    float range(float low, float high);
    /// `high` is excluded; `low` when there is nothing between them.
    int range(int low, int high);
    Vec2 insideUnitCircle();
    Vec3 insideUnitSphere();
    Vec3 onUnitSphere();
    Quat rotation();

private:
    uint64_t state;
};

}  // namespace engine
