#pragma once

#include "posing/cutscene/cut_scene.h"

namespace quellor {

class UICircleTransition;

/// Where the effect of a win appears. The completion step sets off every one within two levels of a scene root.
class LevelCompletionCelebration : public CutScene {
public:
    enum class CelebrationType { Normal, Love };

    Ref<Object> normalEffectPrefab;
    Ref<Object> loveEffectPrefab;

    void celebrate(CelebrationType type);
};

/// The last step of a level: wins it, celebrates, and hands over to the completion screen.
class LevelCompletionCutScene : public CutScene {
public:
    float delayBeforeShowingConfetti = 0;
    float delayBeforeCompletion = 1.5f;  ///< Counted from the confetti.
    bool playRandomHappyVoice = false;
    LevelCompletionCelebration::CelebrationType celebrationType = LevelCompletionCelebration::CelebrationType::Normal;

    virtual void handleLevelComplete();

protected:
    Routine OnStartRoutine() override;

private:
    void celebrate();
    Routine doPlayHappyVoice();
};

/// A last step for pack levels, which goes straight on to the next level.
class AutomaticLevelCompletionCutScene : public LevelCompletionCutScene {
public:
    Ref<Transform> circleTransitionTransform;  ///< What the story's transition closes in on.
    Ref<UICircleTransition> transitionPrefab;

    void handleLevelComplete() override;
};

}  // namespace quellor
