/*
 * Plays animators by hand, in steps that callers or the frame clock supply. The two updaters keep
 * the time reached so far and turn each new absolute time into a step for the animator, while
 * ManuallyAdvanceAnimation just pushes it ahead by a given amount. Clip lengths are looked up at
 * start or on enabling, so normalized times depend on that having run.
 */
#include "behaviours/animation/manual_updaters.h"

#include "game/util/animation_utils.h"

namespace quellor {
namespace {

constexpr double INTERPOLATION_STEP_SECONDS = 0.1;

}  // namespace

COMPONENT(ManualAnimationUpdater, Component, FIELDS(animator, targetTime, duration, finishListeners, animateInUpdate),
          ACTIONS(advanceAnimation, setTime));
COMPONENT(NormalizedManualAnimationUpdater, Component, FIELDS(animator, animationName, trySupplementMissedFrames),
          ACTIONS(setTime, advanceAnimationByTime, supplementMissedFrames));
COMPONENT(ManuallyAdvanceAnimation, Component,
          FIELDS(animator, time, normalized, animationName, interpolateTime, animationDuration),
          ACTIONS(advanceAnimation));

Routine ManualAnimationUpdater::OnStartRoutine() {
    co_await nextFrame();
    animator->setEnabled(false);
    // The pace is fixed once, here: a targetTime of 3 over a duration of 2 gives 1.5, so
    // advanceAnimation(0.1) plays 0.15 seconds. Times given straight to setTime are not scaled.
    if (duration > 0) timeMultipier = targetTime / duration;
}

void ManualAnimationUpdater::OnUpdate() {
    if (animateInUpdate) advanceAnimation(Time::delta());
}

void ManualAnimationUpdater::setTime(float time) {
    if (finished) return;
    // Only a time past the target finishes, and the last step is cut to land on it: from 0.9 with
    // a target of 1, a time of 1.2 plays 0.1.
    if (time > targetTime) {
        start(doNotify());
        finished = true;
        time = targetTime;
    }
    const float previous = std::exchange(accumnulatedTime, time);
    animator->update(time - previous);
}

Routine ManualAnimationUpdater::doNotify() {
    co_await nextFrame();
    finishListeners();
}

void NormalizedManualAnimationUpdater::OnStart() {
    duration = AnimationUtils::getAnimationDuration(animator, animationName);
}

void NormalizedManualAnimationUpdater::setTime(float time) {
    if (!std::isfinite(time)) return;
    const float previous = std::exchange(accumulatedTime, time);
    advanceAnimationByTime((time - previous) * duration);
    if (trySupplementMissedFrames) supplementMissedFrames();
}

void NormalizedManualAnimationUpdater::advanceAnimationByTime(float total) {
    if (!std::isfinite(total)) return;
    totalUpdatedTime += std::max(total, 0.f);
    AnimationUtils::advanceAnimationByTime(animator, total);
}

void NormalizedManualAnimationUpdater::supplementMissedFrames() {
    const float shown = AnimationUtils::getCurrentAnimatorTime(animator);
    if (totalUpdatedTime <= shown) return;
    // Lowers the count to what is shown, because advanceAnimationByTime adds the gap back: with
    // 1.0 fed and 0.8 shown it drops to 0.8, then returns to 1.0.
    const float fed = std::exchange(totalUpdatedTime, shown);
    advanceAnimationByTime(fed - shown);
}

void ManuallyAdvanceAnimation::OnEnable() {
    const float length = AnimationUtils::getAnimationDuration(animator, animationName);
    if (length > 0) animationDuration = length;
    advanceAnimation(time);
}

void ManuallyAdvanceAnimation::advanceAnimation(float deltaTime) {
    if (normalized) deltaTime *= animationDuration;
    // An infinite time would never run down in the stepped loop below.
    if (!std::isfinite(deltaTime)) return;
    if (!interpolateTime) return animator->update(deltaTime);
    // A time of 0.25 makes updates of 0.1, 0.1 and about 0.05; zero or less makes none.
    for (double remaining = deltaTime; remaining > 0; remaining -= INTERPOLATION_STEP_SECONDS) {
        animator->update(static_cast<float>(std::min(remaining, INTERPOLATION_STEP_SECONDS)));
    }
}

}  // namespace quellor
