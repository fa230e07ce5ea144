#pragma once

#include "posing/cutscene/cut_scene.h"
#include "posing/progress/progress_provider.h"

namespace quellor {

class GuidePoint;

/// A step in which the player poses. It shows its goal on the progress bar, and advances once that is reached.
class GuideCutScene : public CutScene {
public:
    bool levelCompletionTriggered = false;  ///< It has advanced by progress.
    Ref<ProgressProvider> progressProvider;
    float progressToFinish = 0.2f;  ///< Less than this must remain.
    List<Ref<GuidePoint>> guidePointsToActivate;
    bool avoidDelayIfTouchUpAndProgressAchieved = true;
    bool allowAdvanceByProgressProvider = true;                    ///< Off leaves the advance to a button or an event.
    Ref<ConditionProgressProvider> additionalCompletionCondition;  ///< Optional.

    virtual bool canComplete();

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDisable() override;

    /// While true a reached goal is not used up, so that it can still finish the step later.
    virtual bool refusesToAdvance() const { return false; }

private:
    void addProgressHaptics() const;
    bool isGoalReached() const;
    void handleTouchToggled(bool touchDown);
    void checkCompletion(bool withDelay);
    Routine monitorCompletion();
    Routine doCheckAfterTouchUp();
    Routine doAdvanceByProgress(bool withDelay);
};

}  // namespace quellor
