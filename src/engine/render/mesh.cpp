/*
 * Registers each primitive as a built-in asset at startup, storing its maker so that the mesh is
 * built on request.
 */
#include "engine/render/mesh.h"

#include "engine/assets/importer.h"
#include "engine/render/primitives.h"

namespace engine {

DATA_ASSET(Mesh, DataAsset);

ENGINE_AT_STARTUP = [] {
    for (const Primitive& primitive : primitives()) {
        addBuiltInAsset(std::string("primitives/") + primitive.name,
                        [make = primitive.make] { return std::make_unique<Mesh>(make()); });
    }
    return true;
}();

}  // namespace engine
