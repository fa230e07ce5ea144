/*
 * Works out where a camera with a fixed rotation has to stand to show a set of points. The points
 * are turned into the camera's axes and projected onto one plane behind them, which gives a
 * stretch to cover across and another upright. Paddings widen these, the more demanding of the two
 * sets the distance, and the result is turned back into world space.
 */
#include "behaviours/camera/framing.h"

namespace quellor {

namespace {

// The pose does not depend on this value: moving the plane back widens each stretch and lengthens
// the distance to match.
constexpr float PLANE_BEHIND_FARTHEST = 3;

enum class ProjectionEdgeHits { TOP_BOTTOM, LEFT_RIGHT };

/// The stretch of the projection plane, along one axis, that has to be in view.
struct ProjectionHits {
    float Max;
    float Min;

    ProjectionHits AddPadding(float toMax, float toMin) const { return {Max + toMax, Min - toMin}; }
    float centre() const { return (Max + Min) * 0.5f; }
};

/// Where the edges of a view from the point itself would meet the plane.
ProjectionHits TargetProjectionHits(Vec3 point, ProjectionEdgeHits axis, float planeZ, float halfAngle) {
    // A view edge that passes through the point goes on to meet the plane this much farther out.
    // With a half angle of 45 degrees, a point at 5 that lies 3 before the plane gives 8 and 2.
    const float spread = (planeZ - point.z) * std::tan(halfAngle);
    const float along = axis == ProjectionEdgeHits::LEFT_RIGHT ? point.x : point.y;
    return {along + spread, along - spread};
}

ProjectionHits ViewProjectionEdgeHits(const List<Vec3>& points, ProjectionEdgeHits axis, float planeZ,
                                      float halfAngle) {
    // Starts inside out, so that the first point sets both ends. An empty list would leave the
    // infinities in place, which is why framePoints refuses one.
    ProjectionHits all{-INFINITY, INFINITY};
    for (const Vec3& point : points) {
        const ProjectionHits hits = TargetProjectionHits(point, axis, planeZ, halfAngle);
        all = {std::max(all.Max, hits.Max), std::min(all.Min, hits.Min)};
    }
    return all;
}

float RequiredCameraPerpedicularDistanceFromProjectionPlane(ProjectionHits hits, float halfAngle) {
    return (hits.Max - hits.Min) * 0.5f / std::tan(halfAngle);
}

}  // namespace

PositionAndRotation framePoints(const List<Vec3>& points, const Framing& framing) {
    if (points.empty()) throwError("There are no targets to frame");
    const float halfVertical = framing.fieldOfView * DEG_TO_RAD * 0.5f;
    // Aspect scales the tangent, not the angle: a vertical 90 degrees at aspect 2 gives a half
    // angle of about 63 degrees across, not 90.
    const float halfHorizontal = std::atan(std::tan(halfVertical) * framing.aspect);

    List<Vec3> seen;
    float planeZ = -INFINITY;
    for (const Vec3& point : points) {
        // The conjugate undoes the rotation only if the quaternion has unit length.
        seen.push_back(glm::conjugate(framing.rotation) * point);
        planeZ = std::max(planeZ, seen.back().z + PLANE_BEHIND_FARTHEST);
    }

    // Uneven paddings also move the centre: 2 more on the right shifts the camera 1 to the right.
    const ProjectionHits across = ViewProjectionEdgeHits(seen, ProjectionEdgeHits::LEFT_RIGHT, planeZ, halfHorizontal)
                                      .AddPadding(framing.paddingRight, framing.paddingLeft);
    const ProjectionHits upright = ViewProjectionEdgeHits(seen, ProjectionEdgeHits::TOP_BOTTOM, planeZ, halfVertical)
                                       .AddPadding(framing.paddingUp, framing.paddingDown);
    // The smaller distance would cut off points along the other axis.
    const float distance = std::max(RequiredCameraPerpedicularDistanceFromProjectionPlane(across, halfHorizontal),
                                    RequiredCameraPerpedicularDistanceFromProjectionPlane(upright, halfVertical));
    return {framing.rotation * Vec3(across.centre(), upright.centre(), planeZ - distance), framing.rotation};
}

}  // namespace quellor
