#pragma once

#include "engine/math/math.h"

namespace engine {

/// An arm or a leg: two bones and a hinge that bends the human way. It works in the space of the chest or the pelvis,
/// with its first joint at the origin, and keeps no state, so a goal gives the same bend whichever way it was reached.
class Limb {
public:
    enum class Kind { Arm, Leg };

    struct Pose {
        Quat upper;
        Quat lower;  ///< Relative to `upper`.
    };

    Limb() = default;
    /// `side` is -1 on the left and 1 on the right; `upper` and `lower` are the two bones at rest.
    Limb(Kind kind, float side, Vec3 upper, Vec3 lower);

    float length() const { return upperLength + lowerLength; }
    Vec3 endOf(const Pose& pose) const { return pose.upper * (upper + pose.lower * lower); }
    /// How far the limb reaches exactly. Beyond that it straightens gradually, so that the joint never snaps.
    float exactReach(float animatedDistance) const;
    /// 1 for a goal at the animated end of the limb, falling to 0 half a limb away from it.
    float nearness(Vec3 animatedEnd, Vec3 goal) const;
    /// Puts the end on `goal`, or as near as it gets. Close to the animated pose it bends as that does.
    Pose solve(const Pose& animated, Vec3 goal) const;

private:
    Vec3 outsideFold(Vec3 goal) const;
    float softenedDistance(float distance, float animatedDistance) const;
    Vec3 naturalBend(Vec3 axis, float distance) const;
    float swivelOf(const Pose& pose) const;

    Kind kind = Kind::Arm;
    float side = 1;
    Vec3 upper, lower;
    float upperLength = 0, lowerLength = 0;
    float foldedLength = 0;  ///< From end to end with the joint fully bent.
    Vec3 hinge;
    Quat fromRestFrame;
};

}  // namespace engine
