#pragma once

#include "engine/animation/animator.h"
#include "game/prelude.h"

namespace quellor {

/// Steps an animator by hand, and tells where its first layer stands.
class AnimationUtils {
public:
    /// In seconds. A clip that its controller lacks is a logged error, and lasts 0.
    static float getAnimationDuration(const Ref<Animator>& animator, std::string_view animationName);
    /// These two leave it paused.
    static void advanceAnimationByTime(const Ref<Animator>& animator, float totalTime);
    /// The named clip should have just been started from its beginning.
    static void advanceAnimationByNormalizedTime(const Ref<Animator>& animator, std::string_view animationName,
                                                 float normalizedTime, bool trySupplementMissedFrames);

    /// In seconds.
    static float getCurrentAnimatorTime(const Ref<Animator>& animator);
    static float getCurrentAnimatorNormalizedTime(const Ref<Animator>& animator);
    static std::string getCurrentAnimatorClipName(const Ref<Animator>& animator);
};

}  // namespace quellor
