/*
 * Holds components that do their work once, at start: setting a layer, finding a collider or
 * switching on a flag.
 */
#include "behaviours/physics/physics_markers.h"

#include "game/util/transform_utils.h"
#include "posing/ik/ik_guide_point.h"

namespace quellor {

COMPONENT(BouncyObstacle, Component);
COMPONENT(Wall, Component);
COMPONENT(ForceSnapToBounds, Component);

void BouncyObstacle::OnStart() {
    TransformUtils::setLayerRecursively(this, layerNamed("BouncyObstacle"));
}

void Wall::OnStart() {
    // `getTopY` dereferences this, so it may be called only after the start has found a collider.
    collider = find<Collider>(this);
}

void ForceSnapToBounds::OnStart() {
    get<IKGuidePoint>()->forceSnapToBounds = true;
}

}  // namespace quellor
