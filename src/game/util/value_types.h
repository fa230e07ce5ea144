#pragma once

#include "game/prelude.h"

namespace quellor {

struct PositionAndRotation {
    Vec3 Position;
    Quat Rotation;

    /// Approximately.
    bool Equals(const PositionAndRotation& other) const {
        return approximately(Position, other.Position) && approximately(Rotation, other.Rotation);
    }
    bool operator==(const PositionAndRotation& other) const { return Equals(other); }
    int GetHashCode() const;
};

/// A switch for each axis. Written `{x: true, z: true}`.
struct FlagsVector3 {
    bool x = false;
    bool y = false;
    bool z = false;
};

/// Points that a designer keeps on an object.
class Vector3List : public Component {
public:
    List<Vec3> vectors;
};

using EventColor = Event<Color>;
using EventVector3 = Event<Vec3>;
using FloatEaseValueEvent = Event<float>;
using ToggleBooleanEvent = Event<bool>;

}  // namespace quellor
