#pragma once

#include "engine/engine.h"
#include "engine/render/mesh_data.h"

namespace engine {

/// A mesh as a resource: "models/props#Chair", "primitives/cube" (see primitives.h), or one built by code.
class Mesh : public DataAsset, public MeshData {
public:
    Mesh() = default;
    explicit Mesh(MeshData data) : MeshData(std::move(data)) {}

    /// With the same triangles, and no path.
    std::unique_ptr<Mesh> copy() const { return std::make_unique<Mesh>(static_cast<const MeshData&>(*this)); }

    bool belongsToRenderer = false;
};

}  // namespace engine
