#pragma once

#include "engine/tween/tween.h"
#include "posing/guide/guide_point.h"
#include "posing/ik/ik_progress_provider.h"

namespace quellor {

class AccumulatedMovementProgressProvider;

/// A handle on one effector of a character. It keeps within the limb's reach, returns onto the limb when let go, and
/// finds its own target in the goal of the current IK step.
class IKGuidePoint : public GuidePoint {
public:
    using OrientationProgress = IKProgressProvider::OrientationProgress;

    Ref<FullBodyIK> ik;
    IKEffectorType effectorType = IKEffectorType::Body;
    Ref<IKEffector> effector;
    float positionWeight = 1;
    float rotationWeight = 0;
    Vec3 positionOffset;          ///< From the bone to where the point starts.
    Vec3 rotationOffset;          ///< From the control point to the effector, in degrees.
    Vec3 effectorPositionOffset;  ///< From the control point to the effector.
    float maxEffectorToBoneDistance = 1;
    Vec3 originalPosition;
    float boundaryRadius = 0;                        ///< Around `originalPosition`; 0 has no boundary.
    bool snapEffectorOrientationToAnimation = true;  ///< Starts on the bone, not where the control point stands.
    bool snapEffectorRotationToAnimation = false;
    List<Ref<OrientationProgress>> orientationProgresses;
    bool syncEffectorWithControlPointOnUpdate = false;
    float touchDistanceToPointToMove = 0;                      ///< A touch further away is ignored; 0 has no limit.
    Ref<AccumulatedMovementProgressProvider> progresProvider;  ///< When set, its progress is the point's.
    Ease progressEase = Ease::Linear;
    bool snapToSolutionOnAutocomplete = true;
    bool ignoreOriginalPositionY = false;                  ///< The boundary is a column.
    float maxDistanceToTargetToPerformProgressEasing = 0;  ///< 0 eases everywhere.
    bool movingToBone = false;
    Tween movingToBoneTween;
    bool allowSnapControlPointBackToBoneOnTouchUp = true;
    bool allowSnapControlPointBackEvenWhenSyncUpdate = false;
    Vec3 deltaTouchStartPositionToControlPoint;
    bool forceSnapControlPointBackToBoneOnInitialization = false;
    bool forceSnapToBounds = false;  ///< Keeps to the touch plane, whatever the switch says.

    float getGuidePointSpriteScaleForProgress(float progress) override;
    float getProgress() override;
    bool autocomplete(float duration) override;
    void handleTouchToggled(Vec3 worldPosition, bool touchDown) override;
    Vec3 snapToBounds(Vec3 position) override;
    void handleTouchMoved(Vec3 worldPosition, Vec3 touchDelta) override;

    /// Settles on the bone again, as at its start.
    void poseToAnimation() { start(doPoseToAnimation()); }
    /// Adds the targets that the current step has for it.
    void refreshProgressOrientations() { start(doFindProgressOrientations()); }
    /// Makes it draggable again, with its targets found anew.
    void reset() { start(doReset()); }
    void setBoundaryRadius(float radius) { boundaryRadius = radius; }
    void setOriginalPosition(Vec3 position) { originalPosition = position; }
    void moveOriginalPosition(Vec3 by) { originalPosition += by; }
    void syncEffectorWithControlPoint();
    void syncControlPointWithEffector();
    /// Zero without a target.
    Vec3 getTargetPosition();

protected:
    void OnStart() override;
    void OnFixedUpdate() override;
    void OnUpdate() override;

private:
    Vec3 bonePosition() const { return effector->bone->position(); }
    bool isSyncingEffectorInUpdate() const { return syncEffectorWithControlPointOnUpdate || controlPointRb; }
    bool shouldSnapBackOnTouchUp() const;
    void slowDownBodyPoint();
    void applyDifficultyAids();
    void makeEasy();
    Routine doPoseToAnimation();
    Routine doFindProgressOrientations();
    Routine doForceMakeEasyAfterDelay(float delay);
    Routine doReset();
    Routine doSnapControlPointBackToBone(float duration);
    Routine snapEffectorToBone();
    Routine doSyncControlPointWithBone();
};

}  // namespace quellor
