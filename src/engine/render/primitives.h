#pragma once

#include <span>

#include "engine/render/mesh_data.h"

namespace engine {

/// A built-in shape, centred on the origin and one unit across. Content reaches it as `primitives/<name>`.
///
/// - `cube`, `rounded_cube`, `sphere`, `cylinder`, `cone`: one unit tall, upright.
/// - `capsule`: two units tall.
/// - `torus`: lying flat, its tube 0.2 thick.
/// - `plane`, `disc`: facing up.
/// - `quad`: facing -z; its vertices are top left, bottom left, top right, bottom right.
struct Primitive {
    const char* name;
    MeshData (*make)();
};

std::span<const Primitive> primitives();

}  // namespace engine
