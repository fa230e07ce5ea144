/*
 * Finds a layer's number by its name in the layers resource.
 */
#include "engine/scene/layers.h"

#include "engine/assets/resources.h"

namespace engine {

int layerNamed(std::string_view name) {
    const Node* entry = loadYaml("layers").find(name);
    return entry ? entry->asInt() : -1;
}

}  // namespace engine
