/*
 * Setters that push a value into a character's solver when enabled, either at once or through a
 * tween. Those for one effector find it through `lookUpEffector`, and fades of the whole solve go
 * through `fadeIKWeight`. The tweens are started on the solver and not on the setter, which is why
 * they outlast it.
 */
#include "behaviours/ik/ik_setters.h"

#include "behaviours/value_setters.h"
#include "game/flow/level.h"
#include "game/util/transform_utils.h"

namespace quellor {

COMPONENT(IKSetter, Component, FIELDS(ik));
COMPONENT(IKEffectorSetter, IKSetter, FIELDS(effectorType));
COMPONENT(SetIKBoneWeight, IKEffectorSetter, FIELDS(duration, positionWeight));
COMPONENT(SetIKBoneRotationWeight, IKEffectorSetter, FIELDS(duration, rotationWeight));
COMPONENT(SetIKEffectorTarget, IKEffectorSetter, FIELDS(target));
COMPONENT(MoveEffectorTo, IKEffectorSetter, FIELDS(duration));
COMPONENT(SetIKArmReach, IKSetter, FIELDS(reach));
COMPONENT(SetIKEffectorReach, IKSetter, FIELDS(reach, duration, effectors), ACTIONS(setEffectorReach));
COMPONENT(SetIKPull, IKSetter, FIELDS(chainType, pull));
COMPONENT(SetIKMaintainHeadRotation, IKSetter, FIELDS(duration, value));
COMPONENT(SetIKMappingWeight, IKSetter, FIELDS(mappingWeight, duration));
COMPONENT(SetIKHeadPositionWeight, Component, FIELDS(ik, duration, positionWeight));
COMPONENT(DisableAllChildrenIK, Component);

// Goes through `setWeight` on every step instead of tweening the field directly, because the
// setter is what keeps the weight in range.
void fadeIKWeight(const Ref<FullBodyIK>& ik, float to, float duration) {
    FullBodyIK& solver = *ik;
    const auto read = [&solver] { return solver.weight; };
    const auto write = [&solver](float weight) { solver.setWeight(weight); };
    tween::value(ik, read, write, to, duration);
}

// Looks the effector up on every call, so a changed `effectorType` or `ik` counts from the next
// enabling.
IKEffector& IKEffectorSetter::lookUpEffector() {
    effector = ik->effector(effectorType);
    return *effector;
}

void SetIKBoneWeight::OnEnable() {
    tweenOrSet(ik, lookUpEffector().positionWeight, positionWeight, duration);
}

void SetIKBoneRotationWeight::OnEnable() {
    tweenOrSet(ik, lookUpEffector().rotationWeight, rotationWeight, duration);
}

void MoveEffectorTo::OnEnable() {
    // The goal is read once, here. Moving this object afterwards does not redirect the effector.
    tween::value(ik, lookUpEffector().position, transform().position(), duration);
}

void SetIKEffectorReach::setEffectorReach(IKEffectorType effector) {
    tween::value(ik, ik->chain(effector).reach, reach, duration);
}

void SetIKEffectorReach::OnEnable() {
    for (const IKEffectorType effector : effectors) setEffectorReach(effector);
}

void SetIKMaintainHeadRotation::OnEnable() {
    tweenOrSet(ik, ik->maintainHeadRotation, value, duration);
}

void SetIKHeadPositionWeight::OnEnable() {
    tweenOrSet(ik, ik->positionWeight, positionWeight, duration);
}

void DisableAllChildrenIK::OnEnable() {
    constexpr int SEARCH_DEPTH = 15;
    // The search starts at the level's parent, not at this object, and goes 15 levels deep. A
    // solver that is enabled later stays on.
    for (const Ref<FullBodyIK>& ik : findAll<FullBodyIK>(findLevelParent(this), SEARCH_DEPTH, true)) {
        ik->setEnabled(false);
    }
}

}  // namespace quellor
