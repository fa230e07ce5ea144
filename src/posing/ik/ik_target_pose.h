#pragma once

#include "posing/ik/ik_guide_point.h"

namespace quellor {

/// The short way to write an IK step: on the step's object, it names where one character's effectors must go, as that
/// character's start pose does. As the level loads it makes the goal, its markers, and a guide point for each effector
/// that has none below the step.
///
///     - IKTargetPose: {pose: {LeftHand: [-1.6, 5.2, 0.4], RightFoot: {target: /Ball}}}
class IKTargetPose : public Component {
public:
    IKPose pose;                      ///< Only positions, in the character's own space, and targets count.
    Ref<FullBodyIK> ik;               ///< Left out: the level's first character.
    Ref<IKGuidePoint> pointTemplate;  ///< Left out: levels/common/ik_point.
    Ref<IKProgressProvider> goal;     ///< What it made, below the step's own goal.

protected:
    void OnLoaded() override;
    Routine OnStartRoutine() override;

private:
    Ref<IKBoneOrientationCache> createGoal();
    void addMarker(IKBoneOrientationCache& cache, IKEffectorType type, const IKPose::Entry& entry) const;
    Ref<IKGuidePoint> findPoint(IKEffectorType type) const;
    void providePoint(IKEffectorType type) const;
};

}  // namespace quellor
