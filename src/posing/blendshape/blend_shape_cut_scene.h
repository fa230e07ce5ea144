#pragma once

#include "posing/cutscene/guide_cut_scene.h"

namespace quellor {

/// A step in which a character is morphed. With a continue button below it, a reached goal only offers that button:
/// the step then stays until it is pressed, or every point is in place.
class BlendShapeCutScene : public GuideCutScene {
public:
    bool disableGuidePointsOnCompletion = true;
    bool advanced = false;     ///< It has begun to leave, which it does only once.
    Event<> advanceListeners;  ///< Told when it begins to leave.
    bool showContinueButtonWhenProgressAchieved = true;
    float delayBeforeAdvance = 0.5f;

    void advanceCutScene() override;
    void advanceCutSceneByProgressProvider() override;

private:
    Routine doShowButtonWithDelay(float delay);
    Routine doMonitorFullCompletion();
    Routine doAdvanceCutScene();
};

}  // namespace quellor
