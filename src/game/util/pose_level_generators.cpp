/*
 * Registers the pose level generators with their fields, refuses to generate outside play mode,
 * and has a static helper that freezes an animator at a chosen moment of a state.
 */
#include "game/util/pose_level_generators.h"

#include "game/util/animation_utils.h"
#include "posing/ik/ik_guide_point.h"

namespace quellor {

COMPONENT(PoseLevelGeneratorBase, Generator,
          FIELDS(templateGuidePoints, originalPoseNormalizedTime, targetPoseNormalizedTime, originalPose, targetPose,
                 types, originalPositionOffset, optionalTargetPosition));
COMPONENT(PoseLevelGenerator, PoseLevelGeneratorBase, FIELDS(fadeOutIKOnCompletion, fadeOrientation));
COMPONENT(PoseLevelGeneratorV2, PoseLevelGeneratorBase, FIELDS(fluid, ik));

void PoseLevelGeneratorBase::generate() {
    if (!isPlaying()) return logError("You can only generate pose level while in Play mode.");
    start(doGenerate());
}

Routine PoseLevelGeneratorBase::doGenerate() {
    co_await nextFrame();
}

void PoseLevelGeneratorBase::setAnimatorPose(const Ref<Animator>& animator, const std::string& poseName,
                                             float normalizedTime) {
    // A time above 0 starts the state at 0 and is reached by advancing below; 0 or less goes to
    // `play` as it is.
    animator->play(poseName, 0, std::min(normalizedTime, 0.f));
    if (normalizedTime > 0) {
        AnimationUtils::advanceAnimationByNormalizedTime(animator, poseName, normalizedTime, true);
        logInfo("Time: {}", AnimationUtils::getCurrentAnimatorTime(animator));
    }
    // Last, so that the animator holds the pose it has reached.
    animator->speed = 0;
}

}  // namespace quellor
