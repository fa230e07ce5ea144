#pragma once

#include "engine/ik/full_body_ik.h"
#include "game/prelude.h"

namespace quellor {

/// Tweens the weight of the whole solve, which stays within 0..1.
void fadeIKWeight(const Ref<FullBodyIK>& ik, float to, float duration);

/// The base of the components that change a character's solver. Their tweens run to the end, whatever becomes of them.
class IKSetter : public Component {
public:
    Ref<FullBodyIK> ik;
};

/// The base of the setters of one effector.
class IKEffectorSetter : public IKSetter {
public:
    IKEffectorType effectorType = IKEffectorType::Body;
    Ref<IKEffector> effector;  ///< The one last acted on.

protected:
    IKEffector& lookUpEffector();
};

class SetIKBoneWeight : public IKEffectorSetter {
public:
    float duration = 0;
    float positionWeight = 0;

protected:
    void OnEnable() override;
};

class SetIKBoneRotationWeight : public IKEffectorSetter {
public:
    float duration = 0;
    float rotationWeight = 0;

protected:
    void OnEnable() override;
};

class SetIKEffectorTarget : public IKEffectorSetter {
public:
    Ref<Transform> target;  ///< Unset clears the effector's.

protected:
    void OnEnable() override { lookUpEffector().target = target; }
};

/// Glides an effector to its own object.
class MoveEffectorTo : public IKEffectorSetter {
public:
    float duration = 0;

protected:
    void OnEnable() override;
};

class SetIKArmReach : public IKSetter {
public:
    float reach = 0.1f;

protected:
    void OnEnable() override { ik->leftArm.reach = ik->rightArm.reach = reach; }
};

/// Tweens the reach of the limb of each listed effector.
class SetIKEffectorReach : public IKSetter {
public:
    float reach = 0.1f;
    float duration = 0;
    List<IKEffectorType> effectors;

    void setEffectorReach(IKEffectorType effector);

protected:
    void OnEnable() override;
};

class SetIKPull : public IKSetter {
public:
    IKChainType chainType = IKChainType::LeftArm;
    float pull = 0;

protected:
    void OnEnable() override { ik->chain(chainType).pull = pull; }
};

class SetIKMaintainHeadRotation : public IKSetter {
public:
    float duration = 0;
    float value = 0;

protected:
    void OnEnable() override;
};

/// Tweens the weight of the whole solve.
class SetIKMappingWeight : public IKSetter {
public:
    float mappingWeight = 1;
    float duration = 1;

protected:
    void OnEnable() override { fadeIKWeight(ik, mappingWeight, duration); }
};

class SetIKHeadPositionWeight : public Component {
public:
    Ref<IKHeadEffector> ik;
    float duration = 0;
    float positionWeight = 0;

protected:
    void OnEnable() override;
};

/// Switches off every solver of its level.
class DisableAllChildrenIK : public Component {
protected:
    void OnEnable() override;
};

}  // namespace quellor
