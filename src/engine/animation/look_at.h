#pragma once

#include "engine/animation/human_pose.h"

namespace engine {

/// How a character turns towards a point. All run 0..1.
struct LookAtWeights {
    float overall = 0;
    float body = 0;
    float head = 1;
    float eyes = 0;      ///< Eyes have no bones: the head makes up a little of what they would turn.
    float clamp = 0.5f;  ///< At 0 it can look straight behind, at 0.5 to the side, at 1 only ahead.
};

/// Turns the spine, neck and head of a pose in the parents' spaces towards a point in the character's.
void lookAt(HumanPose& pose, Vec3 point, const LookAtWeights& weights);

}  // namespace engine
