/*
 * Registers two of the value types with their fields and hashes a position together with its
 * rotation.
 */
#include "game/util/value_types.h"

namespace quellor {

RECORD(FlagsVector3, FIELDS(x, y, z));
COMPONENT(Vector3List, Component, FIELDS(vectors));

int PositionAndRotation::GetHashCode() const {
    size_t hash = 0;
    for (float value : {Position.x, Position.y, Position.z, Rotation.x, Rotation.y, Rotation.z, Rotation.w}) {
        // The factor makes the order of the components count.
        hash = hash * 31 + std::hash<float>()(value);
    }
    return static_cast<int>(hash);
}

}  // namespace quellor
