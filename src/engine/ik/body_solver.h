#pragma once

#include "engine/ik/ik_goals.h"
#include "engine/ik/limb.h"

namespace engine {

/// Poses a whole body from goals for a few of its bones. Only the hips move and only joints turn, so bones keep their
/// length. It remembers nothing between solves, and goals that match the animated pose leave that pose as it is.
///
/// When goals conflict, the feet that are stood on come first, then the body's goal, then the rest.
class BodySolver {
public:
    BodySolver() = default;
    /// Takes the bones' lengths from `rest`, a pose in the parents' spaces.
    explicit BodySolver(const HumanPose& rest);

    /// Both poses are in the parents' spaces. A goal that is not finite counts for nothing.
    HumanPose solve(const HumanPose& animated, const IKGoals& goals) const;

private:
    std::array<Limb, IK_LIMB_COUNT> limbs;
};

}  // namespace engine
