#pragma once

#include "game/prelude.h"

namespace quellor {

/// Names a point of the scene at the moment it is needed.
class TransformProvider : public Component {
public:
    virtual Ref<Transform> getTransform() = 0;
};

class SpecificTransformProvider : public TransformProvider {
public:
    Ref<Transform> target;

    Ref<Transform> getTransform() override { return target; }
};

}  // namespace quellor
