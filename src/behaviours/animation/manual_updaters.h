#pragma once

#include "engine/animation/animator.h"
#include "game/prelude.h"

namespace quellor {

/// Takes an animator off the clock and plays it by hand up to a time, then tells its listeners.
class ManualAnimationUpdater : public Component {
public:
    Ref<Animator> animator;
    float targetTime = 0;  ///< Seconds of animation.
    float duration = 0;    ///< The seconds of play that those take; 0 is the animation's own pace.
    Event<> finishListeners;
    bool animateInUpdate = false;
    bool finished = false;
    float accumnulatedTime = 0;
    float timeMultipier = 1;

    void advanceAnimation(float deltaTime) { setTime(accumnulatedTime + timeMultipier * deltaTime); }
    void setTime(float time);

protected:
    Routine OnStartRoutine() override;
    void OnUpdate() override;

private:
    Routine doNotify();
};

/// Plays a clip forwards as far as a value from 0 to 1 says, and never back.
class NormalizedManualAnimationUpdater : public Component {
public:
    Ref<Animator> animator;
    std::string animationName;
    bool trySupplementMissedFrames = false;
    float duration = 0;          ///< The clip's length.
    float accumulatedTime = 0;   ///< Normalized.
    float totalUpdatedTime = 0;  ///< Seconds fed to the animator.

    void setTime(float time);
    void advanceAnimationByTime(float total);
    /// Brings the animator up to the time that it has been fed.
    void supplementMissedFrames();

protected:
    void OnStart() override;
};

/// Skips an animator ahead when enabled.
class ManuallyAdvanceAnimation : public Component {
public:
    Ref<Animator> animator;
    float time = 0;
    bool normalized = false;  ///< Times are lengths of the named clip, not seconds.
    std::string animationName;
    bool interpolateTime = false;  ///< Goes in short steps, so that transitions on the way are taken.
    float animationDuration = 1;

    void advanceAnimation(float deltaTime);

protected:
    void OnEnable() override;
};

}  // namespace quellor
