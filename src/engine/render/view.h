#pragma once

#include "engine/math/geometry.h"

namespace engine {

/// Where a picture is taken from, and through what lens.
struct View {
    Vec3 position;
    Quat rotation;
    Mat4 projection;

    Vec3 forward() const { return rotation * FORWARD; }
    /// From the world into clip space.
    Mat4 matrix() const;
    /// False only when the box is certainly out of the picture.
    bool sees(const Bounds& bounds) const;
};

}  // namespace engine
