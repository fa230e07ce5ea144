#pragma once

#include <cstdint>

#include "engine/math/math.h"

namespace engine {

class MeshData;

/// The form of a collider in world units, about its own centre.
struct Solid {
    enum class Kind { Box, Sphere, Capsule, Hull, Triangles };

    Kind kind = Kind::Box;
    Vec3 size;  ///< A capsule runs along y. For a mesh, its scale. Zero for a solid that is not there.
    const MeshData* mesh = nullptr;
    uint64_t meshRevision = 0;
};

}  // namespace engine
