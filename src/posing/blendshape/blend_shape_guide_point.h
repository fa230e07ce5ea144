#pragma once

#include "engine/tween/ease.h"
#include "posing/guide/guide_point.h"

namespace quellor {

class BlendShapeGuideLine;
class ProgressProvider;

/// A handle that morphs a face or a body through the guide lines below it, and stays within the region they cover.
class BlendShapeGuidePoint : public GuidePoint {
public:
    Bounds bounds;                            ///< Where it may be dragged.
    float touchDistanceToPointToMove = 0.5f;  ///< A touch further away is ignored, also when this is 0.
    List<Ref<BlendShapeGuideLine>> guideLines;
    List<Ref<BlendShapeGuideLine>> progressGuideLines;  ///< Those that count towards its goal.
    bool onlyShowBlendShapesWhenTouchDown = false;
    Ref<Object> targetPositionPrefab;  ///< Optional; marks the solution.
    Vec3 targetLocalPosition;
    float originalLocalDistanceFromTarget = 0;
    bool ignoreProgress = false;    ///< The step's goal leaves it out.
    float progressLeniency = 0.1f;  ///< The share of the starting distance that counts as solved.
    float progressLeniencyDistance = 0;
    float boundsMultiplier = 1.5f;
    Ref<ProgressProvider> progressProvider;
    bool snapToSolutionOnAutocomplete = true;
    Ease progressEase = Ease::Linear;

    float getGuidePointSpriteScaleForProgress(float progress) override { return 0.9f + 0.1f * progress; }
    float getProgress() override;
    /// Always answers true.
    bool autocomplete(float duration) override;
    void handleTouchToggled(Vec3 worldPosition, bool touchDown) override;
    void cancelTouch() override;
    Vec3 snapToBounds(Vec3 position) override { return bounds.closestPoint(position); }

    /// Measures the way to the solution anew, at the end of the frame.
    void computeTargetLocalPosition() { start(doComputeTargetLocalPosition()); }

protected:
    void OnStart() override;

private:
    using Lines = List<Ref<BlendShapeGuideLine>>;

    /// Adds up a position of each line, in the point's own space.
    Vec3 sumOver(const Lines& lines, Vec3 (BlendShapeGuideLine::*position)() const) const;
    float distanceToTarget() const;
    void recalculateBounds();
    void refreshBlendShapeScale();
    void releaseTouchPlane();
    Routine doComputeTargetLocalPosition();
    Routine doFindProgressOrientations();
    Routine doAutocomplete(float duration);
};

}  // namespace quellor
