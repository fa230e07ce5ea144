#pragma once

#include "engine/render/mesh.h"
#include "game/prelude.h"

namespace quellor {

class MeshUtils {
public:
    /// Saving a mesh as an asset is an editor's job: in the game this does nothing, and answers nothing.
    static Ref<Mesh> SaveMesh(const Ref<Mesh>& /*mesh*/, std::string_view /*name*/, bool /*makeNewInstance*/,
                              bool /*optimizeMesh*/, std::string_view /*path*/) {
        return {};
    }
};

}  // namespace quellor
