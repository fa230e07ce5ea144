#pragma once

#include "game/util/value_types.h"

namespace quellor {

/// How a set of points is to be shown. Paddings are world units on a plane a little behind the farthest point.
struct Framing {
    Quat rotation;
    float fieldOfView = 60;  ///< Vertical, in degrees.
    float aspect = 1;        ///< Width over height.
    float paddingLeft = 0;
    float paddingRight = 0;
    float paddingUp = 0;
    float paddingDown = 0;
};

/// The nearest pose of that rotation that shows all the points, centred. Throws when there are none.
PositionAndRotation framePoints(const List<Vec3>& points, const Framing& framing);

}  // namespace quellor
