#pragma once

#include "game/util/value_types.h"

namespace quellor {

/// The distance in the world, along the axes that are not ignored.
inline float distanceIgnoring(const Transform& a, const Transform& b, FlagsVector3 ignored) {
    return glm::length((a.position() - b.position()) * Vec3(!ignored.x, !ignored.y, !ignored.z));
}

}  // namespace quellor
