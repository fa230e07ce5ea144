#pragma once

#include <span>

#include "engine/render/mesh_data.h"

namespace engine {

/// The weight at which a blend shape is fully applied.
inline constexpr float FULL_BLEND_SHAPE_WEIGHT = 100;

/// Adds the blend shapes of `rest` to the positions and normals of `posed`, which has the same vertices.
void applyBlendShapes(const MeshData& rest, std::span<const float> weights, MeshData& posed);

/// Moves the positions and normals of `posed` by one matrix for each bone of `rest`.
void applySkin(const MeshData& rest, std::span<const Mat4> boneMatrices, MeshData& posed);

}  // namespace engine
