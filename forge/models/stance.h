#pragma once

#include "forge/models/model.h"

namespace forge {

/// One arm and one leg, written as the right side's: +x is outwards on both.
struct Side {
    Vec3 hand{0.98f, 2.37f, 0.16f};  ///< The wrist, as if the trunk stood at rest.
    Vec3 elbow{0.4f, 0, -1};         ///< Which way the elbow points.
    Vec3 foot{0.38f, 0.36f, 0};      ///< The ankle, in the model's space.
    float toes = 0;                  ///< Degrees that the foot points down.
};

/// A pose told by where things are. The default stands at ease.
struct Stance {
    Vec3 hips{0, 2.59f, 0};
    Vec3 pelvis, chest, head;  ///< Euler angles, each on top of the one before.
    Side left, right;

    Side& side(float sign) { return sign < 0 ? left : right; }
};

Stance mix(const Stance& from, const Stance& to, float t);

/// The turns of the cast's bones that strike the stance.
Frame solve(const Stance& stance);

}  // namespace forge
