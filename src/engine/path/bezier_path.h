#pragma once

#include <vector>

#include "engine/core/list.h"
#include "engine/math/geometry.h"

namespace engine {

enum class PathSpace {
    Xyz,
    Xz,  ///< Flat: the anchors' heights are ignored.
};

/// One cubic piece of a path.
struct BezierSegment {
    Vec3 start, startControl, endControl, end;

    Vec3 pointAt(float t) const;
    /// Unit length; zero where the segment has no extent.
    Vec3 directionAt(float t) const;
};

/// A smooth curve through anchor points, which may be edited freely. Its control points follow from the anchors.
struct BezierPath {
    List<Vec3> anchors;
    bool closed = false;
    PathSpace space = PathSpace::Xyz;
    float controlLength = 0.35f;  ///< As a share of the way to the next anchor; 0 gives straight lines.

    /// Anchors that coincide count as one.
    std::vector<BezierSegment> segments() const;
    /// Of the curve itself, which may swing out beyond its anchors.
    Bounds bounds() const;

    bool operator==(const BezierPath&) const = default;
};

}  // namespace engine
