/*
 * Turns a curve into vertices with a direction, a normal and a running distance, then answers
 * questions about places along it. The constructor does the work in order: sample, measure, carry
 * the normals, and close them for a loop, which needs the distances. The result is a constant
 * Shape that copies share. Queries run in local units, with scale and placed converting to the
 * world as the transform stands at the call.
 */
#include "engine/path/sampled_path.h"

namespace engine {

ENUM(PathEnd, Loop, Reverse, Stop);
ENUM(PathSpace, Xyz, Xz);
RECORD(BezierPath, FIELDS(anchors, closed, space, controlLength));
RECORD(PathSampling, FIELDS(maxAngleError, minVertexDistance));

namespace {

constexpr int PROBES_PER_SEGMENT = 256;

std::vector<PathPoint> verticesOf(const BezierPath& curve, PathSampling sampling) {
    const std::vector<BezierSegment> segments = curve.segments();
    if (segments.empty()) return {PathPoint()};
    // A first segment without extent gives a single vertex, which keeps the default direction and
    // normal.
    if (segments[0].start == segments[0].end) return {PathPoint{segments[0].start}};

    std::vector<PathPoint> vertices{{segments[0].start, segments[0].directionAt(0)}};
    const float maxTurn = sampling.maxAngleError * DEG_TO_RAD;
    for (const BezierSegment& segment : segments) {
        // Probes are compared with the last vertex kept, not the last probe, so a slow bend adds
        // up until it passes the limit. A straight segment adds only its end, and no segment adds
        // more than 255 inner vertices.
        for (int i = 1; i < PROBES_PER_SEGMENT; ++i) {
            const float t = float(i) / PROBES_PER_SEGMENT;
            const PathPoint probe{segment.pointAt(t), segment.directionAt(t)};
            // Between unit vectors, a small angle equals the distance.
            if (glm::distance(probe.direction, vertices.back().direction) > maxTurn &&
                glm::distance(probe.position, vertices.back().position) >= sampling.minVertexDistance) {
                vertices.push_back(probe);
            }
        }
        vertices.push_back({segment.end, segment.directionAt(1)});
    }
    return vertices;
}

Vec3 unitOr(Vec3 vector, Vec3 fallback) {
    const Vec3 unit = normalized(vector);
    return unit == Vec3() ? fallback : unit;
}

/// Carries the first normal along with the least twist, so that it never flips, even through a loop-the-loop.
void carryNormals(std::vector<PathPoint>& vertices) {
    // A path that starts straight up or down has no level right of its own, hence the fallback.
    vertices[0].normal = unitOr(glm::cross(UP, vertices[0].direction), RIGHT);
    for (size_t i = 1; i < vertices.size(); ++i) {
        const PathPoint& before = vertices[i - 1];
        const Vec3 direction = vertices[i].direction;
        // Equal or opposite directions have no cross product. For equal ones the turn is 0 and the
        // axis is of no account; for opposite ones it is half a turn about the vertex's own up.
        const Vec3 axis = unitOr(glm::cross(before.direction, direction), glm::cross(before.direction, before.normal));
        const float turn =
            std::atan2(glm::length(glm::cross(before.direction, direction)), glm::dot(before.direction, direction));
        // The projection keeps rounding errors from tilting the normal towards the direction over
        // many vertices.
        vertices[i].normal = unitOr(projectOnPlane(glm::angleAxis(turn, axis) * before.normal, direction), RIGHT);
    }
}

/// Spreads over the lap whatever twist keeps the last normal from meeting the first.
void closeNormals(std::vector<PathPoint>& vertices, const std::vector<float>& distances) {
    const float twist = signedAngle(vertices.back().normal, vertices[0].normal, vertices[0].direction);
    for (size_t i = 1; i < vertices.size(); ++i) {
        // With a twist of 40 degrees, a vertex a quarter of the way round turns by 10 and the last
        // by all 40. A single vertex never gets here, so the total is not 0.
        const float share = distances[i] / distances.back();
        vertices[i].normal = axisAngle(vertices[i].direction, twist * share) * vertices[i].normal;
    }
}

float withinLength(float distance, float length, PathEnd end) {
    if (end == PathEnd::Loop) distance = repeat(distance, length);
    if (end == PathEnd::Reverse) distance = pingPong(distance, length);
    // For length 10 and distance 13, Loop gives 3, Reverse 7 and Stop 10. The comparison is false
    // for NaN, which therefore becomes 0.
    return distance > 0 ? std::min(distance, length) : 0;
}

}  // namespace

SampledPath::SampledPath() : SampledPath(BezierPath()) {}

SampledPath::SampledPath(const BezierPath& curve, Ref<Transform> placement, PathSampling sampling)
    : placement(placement) {
    for (Vec3 anchor : curve.anchors) {
        if (!isFinite(anchor)) throwError("A path's anchors must be finite");
    }
    Shape measured{verticesOf(curve, sampling), {0}};
    auto& [vertices, distances] = measured;
    for (size_t i = 1; i < vertices.size(); ++i) {
        distances.push_back(distances.back() + glm::distance(vertices[i - 1].position, vertices[i].position));
    }
    carryNormals(vertices);
    if (curve.closed) closeNormals(vertices, distances);
    shape = std::make_shared<const Shape>(std::move(measured));
}

float SampledPath::length() const {
    return shape->distances.back() * scale();
}

PathPoint SampledPath::atDistance(float distance, PathEnd end) const {
    const auto& [vertices, distances] = *shape;
    const float local = withinLength(distance / scale(), distances.back(), end);
    // The first vertex beyond the distance. As distances begin at 0 and local is not negative,
    // next is at least 1. Distances 0, 4, 10 and local 7 give next 2 and t 0.5. The two distances
    // always differ, so t is well defined.
    const size_t next = std::ranges::upper_bound(distances, local) - distances.begin();
    if (next == vertices.size()) return placed(vertices.back());

    const PathPoint &from = vertices[next - 1], &to = vertices[next];
    const float t = inverseLerp(distances[next - 1], distances[next], local);
    return placed({lerp(from.position, to.position, t), unitOr(lerp(from.direction, to.direction, t), to.direction),
                   unitOr(lerp(from.normal, to.normal, t), to.normal)});
}

float SampledPath::closestDistance(Vec3 position) const {
    const auto& [vertices, distances] = *shape;
    const Vec3 local = placement ? placement->inverseTransformPoint(position) : position;
    float best = 0, leastGap = INFINITY;
    for (size_t i = 1; i < vertices.size(); ++i) {
        const Vec3 offset = local - vertices[i - 1].position, along = vertices[i].position - vertices[i - 1].position;
        // The share of the piece at which the point's projection falls, held to the piece's ends:
        // 3 along a piece of length 10 gives 30 / 100 = 0.3.
        const float t = clamp01(glm::dot(offset, along) / glm::dot(along, along));
        const Vec3 gap = offset - along * t;
        if (glm::dot(gap, gap) < leastGap) {
            leastGap = glm::dot(gap, gap);
            best = lerp(distances[i - 1], distances[i], t);
        }
    }
    return best * scale();
}

PathPoint SampledPath::placed(const PathPoint& local) const {
    if (!placement) return local;
    const Quat rotation = placement->rotation();
    // Directions are only rotated, so they keep their unit length under any scale.
    return {placement->transformPoint(local.position), rotation * local.direction, rotation * local.normal};
}

float SampledPath::scale() const {
    const Vec3 size = placement ? glm::abs(placement->worldScale()) : Vec3(1);
    return std::max({size.x, size.y, size.z});
}

}  // namespace engine
