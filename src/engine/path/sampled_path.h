#pragma once

#include "engine/engine.h"
#include "engine/path/bezier_path.h"

namespace engine {

/// What a distance beyond the ends of a path means.
enum class PathEnd { Loop, Reverse, Stop };

/// A place on a path. On level ground the normal points to the right of the direction.
struct PathPoint {
    Vec3 position;
    Vec3 direction = FORWARD;
    Vec3 normal = RIGHT;

    /// Looks along the direction with its y axis on the normal: a further roll of 90 degrees stands it upright.
    Quat rotation() const { return lookRotation(direction, normal); }
};

/// How finely a curve is cut into straight pieces.
struct PathSampling {
    float maxAngleError = 0.3f;   ///< Degrees that the curve may turn between two vertices.
    float minVertexDistance = 0;  ///< Anchors are vertices however close they lie.

    bool operator==(const PathSampling&) const = default;
};

/// A bezier path measured out, so that it can be travelled by distance. It is placed by a transform, which it follows;
/// all but `localVertices` is in world space. Distances are true under a uniform scale. Copies are cheap.
///
///     rider->setPosition(path.atDistance(travelled, PathEnd::Loop).position);
class SampledPath {
public:
    /// A single point at the origin.
    SampledPath();
    /// Throws when an anchor is not finite.
    explicit SampledPath(const BezierPath& curve, Ref<Transform> placement = {}, PathSampling sampling = {});

    float length() const;
    PathPoint atDistance(float distance, PathEnd end = PathEnd::Stop) const;
    /// `time` is 0 at the start and 1 at the end.
    PathPoint atTime(float time, PathEnd end = PathEnd::Stop) const { return atDistance(time * length(), end); }
    /// How far along the path its closest point to `position` lies.
    float closestDistance(Vec3 position) const;
    Vec3 closestPoint(Vec3 position) const { return atDistance(closestDistance(position)).position; }

    /// Never empty. A closed path ends with its first vertex again.
    const std::vector<PathPoint>& localVertices() const { return shape->vertices; }
    PathPoint vertex(size_t index) const { return placed(shape->vertices.at(index)); }

private:
    struct Shape {
        std::vector<PathPoint> vertices;
        std::vector<float> distances;  ///< From the start to each vertex.
    };

    PathPoint placed(const PathPoint& local) const;
    float scale() const;

    std::shared_ptr<const Shape> shape;
    Ref<Transform> placement;
};

}  // namespace engine
