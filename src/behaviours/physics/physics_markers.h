#pragma once

#include "engine/physics/collider.h"
#include "game/prelude.h"

namespace quellor {

/// Puts its object and all below it on the layer of things that bounce.
class BouncyObstacle : public Component {
protected:
    void OnStart() override;
};

/// A wall that can tell how high it is.
class Wall : public Component {
public:
    Ref<Collider> collider;

    float getTopY() const { return collider->bounds().max().y; }

protected:
    void OnStart() override;
};

/// Keeps the IK guide point on its object to its touch plane, whatever the switch says.
class ForceSnapToBounds : public Component {
protected:
    void OnStart() override;
};

}  // namespace quellor
