/*
 * Moves an animator forward by hand in short slices, then leaves it stopped, and reads its
 * position from the current clip and state.
 */
#include "game/util/animation_utils.h"

namespace quellor {
namespace {

/// Short enough for transitions and root motion to happen much as they would frame by frame.
constexpr float SLICE_SECONDS = 0.05f;

}  // namespace

float AnimationUtils::getAnimationDuration(const Ref<Animator>& animator, std::string_view animationName) {
    for (const Ref<AnimationClip>& clip : animator->clips()) {
        if (clip->name == animationName) return clip->length;
    }
    logError("Animation not found when trying to get duration for manually advancing animation: {}", animationName);
    return 0;
}

void AnimationUtils::advanceAnimationByTime(const Ref<Animator>& animator, float totalTime) {
    // An earlier advance left the speed at 0, so it is restored before stepping.
    animator->speed = 1;
    // A total of 0.12 is played as 0.05, 0.05 and about 0.02. Zero or a negative total makes no
    // update, but still ends with the speed at 0.
    for (double remaining = totalTime; remaining > 0; remaining -= SLICE_SECONDS) {
        animator->update(std::min(static_cast<float>(remaining), SLICE_SECONDS));
    }
    animator->speed = 0;
}

void AnimationUtils::advanceAnimationByNormalizedTime(const Ref<Animator>& animator, std::string_view animationName,
                                                      float normalizedTime, bool trySupplementMissedFrames) {
    const float target = getAnimationDuration(animator, animationName) * normalizedTime;
    advanceAnimationByTime(animator, target);
    // Measures where the animator really stands and plays the shortfall. If it is already past the
    // target the difference is negative, and nothing is played.
    if (trySupplementMissedFrames) advanceAnimationByTime(animator, target - getCurrentAnimatorTime(animator));
}

float AnimationUtils::getCurrentAnimatorTime(const Ref<Animator>& animator) {
    return animator->currentClip()->length * getCurrentAnimatorNormalizedTime(animator);
}

float AnimationUtils::getCurrentAnimatorNormalizedTime(const Ref<Animator>& animator) {
    return animator->currentState().normalizedTime;
}

std::string AnimationUtils::getCurrentAnimatorClipName(const Ref<Animator>& animator) {
    return animator->currentClip()->name;
}

}  // namespace quellor
