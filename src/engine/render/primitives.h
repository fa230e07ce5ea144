#pragma once

#include <optional>
#include <string_view>

#include "engine/render/mesh_data.h"

namespace engine {

/// A built-in shape, centred on the origin and one unit across; nothing for an unknown name. Content reaches them as
/// `primitives/<name>`.
///
/// - `cube`, `rounded_cube`, `sphere`, `cylinder`, `cone`: one unit tall, upright.
/// - `capsule`: two units tall.
/// - `torus`: lying flat, its tube 0.2 thick.
/// - `plane`, `disc`: facing up.
/// - `quad`: facing -z; its vertices are top left, bottom left, top right, bottom right.
std::optional<MeshData> makePrimitive(std::string_view name);

}  // namespace engine
