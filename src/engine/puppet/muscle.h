#pragma once

#include "engine/physics/rigidbody.h"

namespace engine {

/// One limb of a puppet: a body whose object stands where its bone does. Its weights, each 0..1, multiply the puppet's.
/// Destroying it, or its joint, takes it out of the ragdoll.
class Muscle : public Rigidbody {
public:
    float pinWeight = 1;
    float mappingWeight = 1;
    float muscleWeight = 1;

private:
    friend class Ragdoll;
};

}  // namespace engine
