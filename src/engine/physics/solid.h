#pragma once

#include <cstdint>
#include <span>

#include "engine/math/math.h"

namespace engine {

/// The form of a collider in world units, about its own centre.
struct Solid {
    enum class Kind { Box, Sphere, Capsule, Hull, Triangles };

    Kind kind = Kind::Box;
    Vec3 size;  ///< A capsule runs along y. For a mesh, the scale of its points.
    std::span<const Vec3> points;
    std::span<const uint32_t> indices;
    uint64_t revision = 0;  ///< Differs whenever the points do.
};

}  // namespace engine
