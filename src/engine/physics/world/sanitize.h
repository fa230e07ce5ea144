#pragma once

#include "engine/math/math.h"

/// Fields are public, so the simulation takes nothing on trust: one NaN would spread to all that touches its body.
namespace engine {

inline float finiteOr(float value, float fallback) {
    return std::isfinite(value) ? value : fallback;
}

inline Vec3 finiteOrZero(Vec3 value) {
    return isFinite(value) ? value : Vec3();
}

inline float atLeastZero(float value) {
    return std::max(finiteOr(value, 0), 0.0f);
}

inline float usableMass(float mass) {
    return clamp(finiteOr(mass, 1), 1e-3f, 1e6f);
}

}  // namespace engine
