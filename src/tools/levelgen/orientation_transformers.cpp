/*
 * Maps straight-track poses onto a path by reading z as the distance along it; what lies before z
 * 0 is only moved by the path's start.
 */
#include "tools/levelgen/orientation_transformers.h"

namespace quellor {

COMPONENT(OrientationTransformer, Component);
COMPONENT(PathOrientationTransformer, OrientationTransformer, FIELDS(pathComponent, normalOffset), ACTIONS(reset));
COMPONENT(IdentitiyOrientationTransformer, OrientationTransformer, FIELDS(forward, right));

// The result is kept, so a change to the source path or the offset shows only after reset. With an
// offset, each sampled vertex becomes an anchor of the shifted curve.
const SampledPath& PathOrientationTransformer::getPath() {
    if (path) return *path;
    const SampledPath& source = pathComponent->path();
    if (normalOffset == 0) return path.emplace(source);
    BezierPath shifted;
    for (const PathPoint& vertex : source.localVertices()) {
        shifted.anchors.push_back(vertex.position + vertex.normal * normalOffset);
    }
    return path.emplace(shifted, transform(), pathComponent->sampling);
}

Vec3 PathOrientationTransformer::transformPosition(Vec3 position) {
    if (position.z < 0) return position + getPath().vertex(0).position;
    return Vec3(position.x, position.y, 0) + getPositionAtDistance(position.z);
}

Quat PathOrientationTransformer::transformRotation(Vec3 position, Quat rotation) {
    return position.z < 0 ? rotation : getPath().atDistance(position.z).rotation() * euler(0, 0, 90) * rotation;
}

// The y offset is left out: offsets of 1 in x and 1 in z give 2, under the limit of 4.
bool PathOrientationTransformer::isWithinAffinity(Vec3 position) {
    const Vec3 offset = getPositionAtDistance(getDistance(position)) - position;
    return offset.x * offset.x + offset.z * offset.z < AFFINITY * AFFINITY;
}

}  // namespace quellor
