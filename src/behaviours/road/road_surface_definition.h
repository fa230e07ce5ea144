#pragma once

#include "engine/path/road_mesh_builder.h"
#include "game/prelude.h"

namespace quellor {

/// A road's cross-section, drawn for one half from the middle outwards and mirrored. A slice holds four layers of it:
/// the top at -x and at +x, then the underside of each.
///
///     - RoadSurfaceDefinition: {points: [[0, 0], [3, 0], [3.2, 0.2]], height: 0.5}
///     - RoadMeshBuilder: {profile: .}
class RoadSurfaceDefinition : public RoadProfile {
public:
    List<Vec2> points;
    float height = 0;  ///< How far the underside lies below the top.
    List<Vec2> normals;

    int pointCount() const override { return points.count(); }
    void calculateNormals();
    /// These two write a whole slice, and leave the context's offsets as they were.
    void populateVertices(RoadVertexContext& context) override;
    void populateTriangles(RoadVertexContext& context) override;
    /// These two advance the context's offset. A layer that is offset faces the other way.
    void populateVertices(RoadVertexContext& context, Vec3 right, Vec3 up, Vec2 pointOffset) const;
    static void populateVertex(RoadVertexContext& context, Vec3 point, Vec3 normal);
    static Vec3 getLastPoint(const RoadVertexContext& context) { return context.verts[context.offset - 1]; }

    /// The outer corners of the slice at `offset`, with right and left as seen from ahead.
    Vec3 getRightTopPoint(const List<Vec3>& verts, int offset) const { return verts[offset + pointCount() - 1]; }
    Vec3 getLeftTopPoint(const List<Vec3>& verts, int offset) const { return verts[offset + 2 * pointCount() - 1]; }
    Vec3 getRightBottomPoint(const List<Vec3>& verts, int offset) const { return verts[offset + 3 * pointCount() - 1]; }
    Vec3 getLeftBottomPoint(const List<Vec3>& verts, int offset) const { return verts[offset + 4 * pointCount() - 1]; }
};

}  // namespace quellor
