/*
 * Turns a half cross-section into the vertices and triangles of a road mesh, slice by slice.
 * Normals are worked out from the points first, then four mirrored layers are written, followed by
 * four extra vertices at the outer corners. The triangle code relies on exactly this order and
 * size to find the same vertex in the next slice, so the two must change together.
 */
#include "behaviours/road/road_surface_definition.h"

#include "game/util/transform_utils.h"

namespace quellor {
namespace {

constexpr float LEAST_SQUARED_OFFSET = 1e-10f;

/// Writes the triangles that join vertices of one slice to their twins in the next.
struct Stitcher {
    List<int>& triangles;
    int at;
    int stride;

    void write(std::initializer_list<int> indices) {
        // Writes by index and does not grow the list, which must already have room: for three
        // points, 30 indices in each of the two lists per call.
        for (int index : indices) triangles[at++] = index;
    }

    /// Both cover a layer, and face opposite ways.
    void joinTurningLeft(int first, int count) {
        // Two triangles for each pair of neighbouring points, so a layer with one point writes
        // none.
        for (int i = first; i < first + count - 1; ++i)
            write({i + 1 + stride, i + stride, i, i, i + 1, i + 1 + stride});
    }
    void joinTurningRight(int first, int count) {
        for (int i = first; i < first + count - 1; ++i)
            write({i, i + stride, i + 1 + stride, i + 1 + stride, i + 1, i});
    }
};

}  // namespace

COMPONENT(RoadSurfaceDefinition, RoadProfile, FIELDS(points, height), ACTIONS(calculateNormals));

void RoadSurfaceDefinition::calculateNormals() {
    normals.clear();
    const int last = pointCount() - 1;
    for (int i = 0; i <= last; ++i) {
        // The direction runs from the previous point to the next, clamped at the ends. For (0, 0),
        // (3, 0), (3.2, 0.2), the middle point uses (3.2, 0.2) and the first uses (3, 0).
        const Vec2 along = normalized(points[std::min(i + 1, last)] - points[std::max(i - 1, 0)]);
        // A single point has no direction, so it gets a normal straight up.
        normals.push_back(last == 0 ? Vec2(0, 1) : TransformUtils::leftPerp(along));
    }
}

void RoadSurfaceDefinition::populateVertices(RoadVertexContext& context) {
    calculateNormals();
    const int first = context.offset;
    List<std::pair<Vec3, Vec3>> edges;
    for (float depth : {0.f, height}) {
        for (Vec3 outward : {-context.localRight, context.localRight}) {
            populateVertices(context, outward, context.localUp, {0, -depth});
            // Layers run from the middle outwards, so the last vertex written is the outer corner.
            // It is kept to be written again with a sideways normal, since a vertex can hold only
            // one.
            edges.emplace_back(getLastPoint(context), outward);
        }
    }
    for (const auto& [point, normal] : edges) populateVertex(context, point, normal);
    context.offset = first;
}

void RoadSurfaceDefinition::populateVertices(RoadVertexContext& context, Vec3 right, Vec3 up, Vec2 pointOffset) const {
    // The underside is the offset layer: a height of 0.5 gives a squared offset of 0.25, so its
    // normals are turned over.
    const float facing = glm::dot(pointOffset, pointOffset) < LEAST_SQUARED_OFFSET ? 1 : -1;
    // Mirroring comes from the `right` passed in, which is negated for one half; the points
    // themselves stay as they are.
    const auto placed = [&](Vec2 flat) { return right * flat.x + up * flat.y; };
    for (int i = 0; i < pointCount(); ++i) {
        populateVertex(context, context.pathPointPosition + placed(points[i] + pointOffset),
                       placed(normals[i]) * facing);
    }
}

void RoadSurfaceDefinition::populateVertex(RoadVertexContext& context, Vec3 point, Vec3 normal) {
    context.verts[context.offset] = point;
    context.normals[context.offset] = normal;
    ++context.offset;
}

void RoadSurfaceDefinition::populateTriangles(RoadVertexContext& context) {
    // The step between slices counts the four corner vertices too. Three points make 16 vertices:
    // layers at 0, 3, 6 and 9, corners from 12 to 15.
    const int count = pointCount(), next = 4 * count + 4;
    const int a = context.offset, b = a + count, c = b + count, d = c + count;

    Stitcher top{context.trianglesTop, context.triOffset, next};
    // Closes the strip between the two halves; it has no area when the first point lies at x = 0.
    top.write({a, a + next, b, b, a + next, b + next});
    top.joinTurningLeft(a, count);
    top.joinTurningRight(b, count);

    Stitcher bottom{context.trianglesBottom, context.triOffset, next};
    bottom.write({d, c + next, c, d + next, c + next, d});
    // The turns are swapped compared with the top, so that the underside faces down.
    bottom.joinTurningRight(c, count);
    bottom.joinTurningLeft(d, count);
}

}  // namespace quellor
