#pragma once

#include "engine/assets/gltf/gltf_file.h"
#include "engine/render/mesh_data.h"

namespace engine::gltf {

/// Joins a mesh's primitives into one mesh, with a sub-mesh for each. Without a skin it gets no bone weights.
MeshData readMesh(const File& file, const tinygltf::Mesh& mesh, const tinygltf::Skin* skin);

}  // namespace engine::gltf
