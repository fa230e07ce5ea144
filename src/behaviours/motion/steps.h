#pragma once

#include "game/util/value_types.h"

namespace quellor {

/// `vector`, but with the coordinates of `kept` on the ignored axes.
inline Vec3 ignoringAxes(Vec3 vector, FlagsVector3 ignored, Vec3 kept = {}) {
    return {ignored.x ? kept.x : vector.x, ignored.y ? kept.y : vector.y, ignored.z ? kept.z : vector.z};
}

/// All of `step` or, when `smooth`, as much of it as the speed allows in this tick.
inline Vec3 cappedStep(Vec3 step, bool smooth, float maxDistancePerSecond) {
    return smooth ? clampLength(step, maxDistancePerSecond * Time::delta()) : step;
}

/// An optional transform field, which stands for the component's own when it is unset.
inline Transform& orOwn(const Ref<Transform>& optional, const Component& owner) {
    return optional ? *optional : owner.transform();
}

}  // namespace quellor
