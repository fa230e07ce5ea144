#pragma once

#include "posing/blendshape/blend_shape_guide_line.h"
#include "posing/progress/progress_triggers.h"

namespace quellor {

/// The goal of a blend-shape step: the mean of its guide points; 1 without any.
class BlendShapeProgressProvider : public ProgressProvider {
public:
    List<Ref<BlendShapeGuidePoint>> points;  ///< Left out: those of the level that are active when it is created.
    float lastProgress = 0;

    float getProgress() override;

protected:
    void OnCreate() override;
};

/// Reached when the level's guide lines have been moved enough, either way. It goes on below 0.
class BlendShapeAccumulatedMovementProgressProvider : public ProgressProvider {
public:
    List<Ref<BlendShapeGuideLine>> lines;
    float accumualtedTotalProgress = 0;
    float lastTotalProgressSnapshot = 0;
    float initialAccumulatedProgress = 0;
    float targetAccumulateProgress = 0;  ///< 0 is never reached.

    float getProgress() override;

protected:
    void OnStart() override;

private:
    float totalProgress() const;
};

/// On while a guide line's ratio is within `variance` of `progress`.
class BlendShapeProgressTrigger : public ProgressTrigger {
public:
    float progress = 0;
    float variance = 0;
    Ref<BlendShapeGuideLine> blendShapeGuide;
    float lastFrameGuideProgress = 0;

protected:
    void OnUpdate() override;
};

}  // namespace quellor
