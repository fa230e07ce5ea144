/*
 * Turns a path's anchors into cubic segments and measures them. segments() first drops repeated
 * anchors, then places control points along the direction through each anchor, so neighbouring
 * segments join smoothly. bounds() samples the segments that result.
 */
#include "engine/path/bezier_path.h"

namespace engine {
namespace {

constexpr int BOUNDS_SAMPLES_PER_SEGMENT = 64;

std::vector<Vec3> distinctAnchors(const BezierPath& path) {
    std::vector<Vec3> points;
    for (Vec3 anchor : path.anchors) {
        // Flattened before the comparison, so anchors that differ only in height merge.
        if (path.space == PathSpace::Xz) anchor.y = 0;
        if (points.empty() || !approximately(anchor, points.back())) points.push_back(anchor);
    }
    // A closed path links its last anchor to the first by itself, so a repeated first anchor would
    // add a segment of no length.
    if (path.closed && points.size() > 1 && approximately(points.front(), points.back())) points.pop_back();
    return points;
}

/// Halfway between the directions of arrival and departure.
Vec3 directionThrough(const std::vector<Vec3>& points, size_t index, bool closed) {
    const size_t count = points.size();
    Vec3 sum;
    // Adding count before subtracting 1 keeps index 0 from wrapping below zero. The ends of an
    // open path use only their one neighbour.
    if (closed || index > 0) sum += normalized(points[index] - points[(index + count - 1) % count]);
    if (closed || index + 1 < count) sum += normalized(points[(index + 1) % count] - points[index]);
    // If the path doubles straight back the two directions cancel to zero, and the control points
    // then sit on the anchor.
    return normalized(sum);
}

}  // namespace

Vec3 BezierSegment::pointAt(float t) const {
    // Relative to the start, so that a coordinate which all four points share comes out exact.
    const float u = 1 - t;
    return start + (startControl - start) * (3 * u * u * t) + (endControl - start) * (3 * u * t * t) +
           (end - start) * (t * t * t);
}

Vec3 BezierSegment::directionAt(float t) const {
    const float u = 1 - t;
    // This is the derivative without its factor of 3, which normalizing would remove anyway.
    const Vec3 direction = normalized((startControl - start) * (u * u) + (endControl - startControl) * (2 * u * t) +
                                      (end - endControl) * (t * t));
    // The derivative vanishes at an end whose control point lies on it, so the straight line
    // stands in.
    return direction == Vec3() ? normalized(end - start) : direction;
}

std::vector<BezierSegment> BezierPath::segments() const {
    const std::vector<Vec3> points = distinctAnchors(*this);
    if (points.size() == 1) return {{points[0], points[0], points[0], points[0]}};

    std::vector<BezierSegment> result;
    // Three anchors give two segments when open and three when closed. The 1 is added on the left
    // because size() - 1 would wrap for an empty list.
    for (size_t from = 0; from + (closed ? 0 : 1) < points.size(); ++from) {
        const size_t to = (from + 1) % points.size();
        // Control points scale with the gap: anchors 10 apart with a controlLength of 0.3 put them
        // 3 away.
        const float reach = glm::distance(points[from], points[to]) * controlLength;
        result.push_back({points[from], points[from] + directionThrough(points, from, closed) * reach,
                          points[to] - directionThrough(points, to, closed) * reach, points[to]});
    }
    return result;
}

Bounds BezierPath::bounds() const {
    const std::vector<BezierSegment> pieces = segments();
    if (pieces.empty()) return {};
    Vec3 low = pieces.front().start, high = low;
    for (const BezierSegment& piece : pieces) {
        // Starts at 1 because a piece begins where the one before it ended, and the first start is
        // already in the box.
        for (int i = 1; i <= BOUNDS_SAMPLES_PER_SEGMENT; ++i) {
            const Vec3 point = piece.pointAt(float(i) / BOUNDS_SAMPLES_PER_SEGMENT);
            low = glm::min(low, point);
            high = glm::max(high, point);
        }
    }
    return Bounds::between(low, high);
}

}  // namespace engine
