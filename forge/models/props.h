#pragma once

#include <string>

#include "forge/models/mesh.h"

namespace forge {

/// A piece of scenery in the cast's scale. Its front is at -z, towards the usual camera; what stands, stands on y = 0.
struct Prop {
    std::string name;
    Mesh mesh;
};

std::vector<Prop> props();

}  // namespace forge
