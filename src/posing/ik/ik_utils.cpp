/*
 * Finds an effector's transform through the bone table, checking the index first so that it never
 * reads past the end.
 */
#include "posing/ik/ik_utils.h"

namespace quellor {

Ref<Transform> IKUtils::getBoneReferenceForEffector(const Ref<FullBodyIK>& ik, IKEffectorType type) {
    if (type == IKEffectorType::Body) return ik->transform();
    const auto index = static_cast<size_t>(type);
    return index < IK_EFFECTOR_BONES.size() ? ik->bone(IK_EFFECTOR_BONES[index]) : nullptr;
}

}  // namespace quellor
