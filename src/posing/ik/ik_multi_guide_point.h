#pragma once

#include "engine/tween/ease.h"
#include "posing/guide/guide_point.h"
#include "posing/ik/ik_progress_provider.h"

namespace quellor {

/// One handle for several effectors, which keep their places around it.
class IKMultiGuidePoint : public GuidePoint {
public:
    using OrientationProgress = IKProgressProvider::OrientationProgress;

    Ref<FullBodyIK> ik;
    List<IKEffectorType> effectorTypes;  ///< At least one.
    List<Ref<IKEffector>> effectors;
    List<Vec3> offsets;  ///< From the control point to each effector.
    float positionWeight = 1;
    float rotationWeight = 0;
    bool setRotationWeight = true;  ///< Off leaves each effector its own.
    float maxEffectorToBoneDistance = 1;
    bool snapToXAxis = false, snapToZAxis = false;  ///< Starts at 0 on that world axis.
    bool ignoreAxisX = false, ignoreAxisY = false;  ///< The effectors do not follow along that world axis.
    Vec3 originalPosition;
    float boundaryRadius = 0;                        ///< Around `originalPosition`; 0 has no boundary.
    bool snapEffectorOrientationToAnimation = true;  ///< Starts amid the bones, not where the control point stands.
    Ease progressEase = Ease::Linear;
    /// A list for each effector and each goal of the step; empty where that goal does not count the effector.
    List<List<Ref<OrientationProgress>>> orientationProgresses;

    float getGuidePointSpriteScaleForProgress(float progress) override { return shrinkingCircleScale(progress); }
    /// That of the effector nearest to its target.
    float getProgress() override;
    bool autocomplete(float duration) override;
    Vec3 snapToBounds(Vec3 position) override;
    void handleTouchMoved(Vec3 worldPosition, Vec3 touchDelta) override;

    void syncEffectorsWithControlPoint();
    void syncControlPointWithEffector();

protected:
    void OnStart() override;
    void OnFixedUpdate() override;
    void OnUpdate() override;

private:
    void syncEffectorWithControlPoint(IKEffector& effector, Vec3 offset);
    Routine doPoseToAnimation();
    Routine doFindProgressOrientations();
    Routine snapEffectorToBone(Ref<IKEffector> effector, Vec3 offset);
};

}  // namespace quellor
