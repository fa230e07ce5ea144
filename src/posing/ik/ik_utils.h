#pragma once

#include "engine/ik/full_body_ik.h"
#include "game/prelude.h"

namespace quellor {

class IKUtils {
public:
    /// For the body it is the character's root, not its hips. Unset for an unknown type.
    static Ref<Transform> getBoneReferenceForEffector(const Ref<FullBodyIK>& ik, IKEffectorType type);
};

}  // namespace quellor
