#pragma once

#include "engine/animation/animator.h"
#include "engine/ik/full_body_ik.h"
#include "game/util/generator.h"

namespace quellor {

class IKGuidePoint;

/// What a designer says of a posing level that leads from one animated pose to another.
class PoseLevelGeneratorBase : public Generator {
public:
    List<Ref<IKGuidePoint>> templateGuidePoints;  ///< What the new points are copied from.
    float originalPoseNormalizedTime = 0;
    float targetPoseNormalizedTime = 0;
    std::string originalPose;  ///< The name of an animator state, as is the next.
    std::string targetPose;
    List<IKEffectorType> types;  ///< The effectors that get guide points.
    Vec3 originalPositionOffset;
    Ref<Transform> optionalTargetPosition;

    void generate() override;
    void clearGenerated() override {}
    /// Freezes the animator at that point of a state.
    static void setAnimatorPose(const Ref<Animator>& animator, const std::string& poseName, float normalizedTime);

private:
    Routine doGenerate();
};

class PoseLevelGenerator : public PoseLevelGeneratorBase {
public:
    bool fadeOutIKOnCompletion = true;
    bool fadeOrientation = false;
};

class PoseLevelGeneratorV2 : public PoseLevelGeneratorBase {
public:
    bool fluid = false;
    Ref<FullBodyIK> ik;
};

}  // namespace quellor
