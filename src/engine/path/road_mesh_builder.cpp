/*
 * Builds a road's mesh by placing one cross-section, a slice, at each vertex of the sampled path
 * and joining neighbouring slices with triangles. rebuild sizes the buffers and walks the path,
 * moving the offsets and axes of one RoadVertexContext, and the helpers write at that place. All
 * of it is in the path's local space, so moving the object alone calls for no rebuild.
 */
#include "engine/path/road_mesh_builder.h"

#include "engine/render/renderer.h"

namespace engine {
namespace {

/// The order of a slice's edge vertices, and of a slab's corners.
enum Corner { TopLeft, TopRight, BottomLeft, BottomRight, CORNER_COUNT };

constexpr int QUAD_INDICES = 6;

/// Joins two vertices to their twins `stride` further on. Seen from the front, `left` is left and the twins are above.
void writeQuad(List<int>& triangles, int at, int left, int right, int stride) {
    // With left 0, right 1 and stride 8 this writes 0, 8, 1 and 1, 8, 9. The list must already
    // reach to at + 5.
    for (int index : {left, left + stride, right, right, left + stride, right + stride}) triangles[at++] = index;
}

void addQuad(List<int>& triangles, int left, int right, int stride) {
    triangles.resize(triangles.size() + QUAD_INDICES);
    writeQuad(triangles, triangles.count() - QUAD_INDICES, left, right, stride);
}

void writeSlab(RoadVertexContext& road, float width, float thickness) {
    for (int corner = 0; corner < CORNER_COUNT; ++corner) {
        const Vec3 outward = corner % 2 ? road.localRight : -road.localRight;
        const bool isTop = corner < BottomLeft;
        // Each corner is stored twice at one position, once with the up or down normal and once
        // with the sideways one, so that shading breaks sharply at the rim.
        const int face = road.offset + corner, edge = face + CORNER_COUNT;
        road.verts[face] = road.pathPointPosition + outward * (width / 2) - road.localUp * (isTop ? 0 : thickness);
        road.verts[edge] = road.verts[face];
        road.normals[face] = isTop ? road.localUp : -road.localUp;
        road.normals[edge] = outward;
    }
}

/// Closes the end of the road whose edge vertices begin at `edges`.
void addCap(RoadVertexContext& road, int edges, Vec3 outward, bool isStart) {
    // The corners are copied because a cap needs normals of its own. Seen from beyond the far end,
    // the road's right lies on the left, so left and right swap there.
    const int first = road.verts.count();
    for (int corner : {BottomLeft, BottomRight, TopLeft, TopRight}) {
        road.verts.push_back(road.verts[edges + corner]);
        road.normals.push_back(outward);
        road.uvs.push_back(road.uvs[edges + corner]);
    }
    addQuad(road.trianglesSide, first + !isStart, first + isStart, 2);
}

/// u counts across the road, and v along it, in world units.
void mapTexture(RoadVertexContext& road, int sliceSize, float distance) {
    for (int i = road.offset; i < road.offset + sliceSize; ++i) {
        // u is 0 on the path and negative to its left: a slab 3 wide runs from -1.5 to 1.5.
        road.uvs[i] = {glm::dot(road.verts[i] - road.pathPointPosition, road.localRight), distance};
    }
}

void fill(Mesh& mesh, RoadVertexContext road) {
    mesh.positions = std::move(road.verts);
    mesh.normals = std::move(road.normals);
    mesh.uvs = std::move(road.uvs);
    mesh.subMeshes.clear();
    for (const List<int>* triangles : {&road.trianglesTop, &road.trianglesBottom, &road.trianglesSide}) {
        mesh.subMeshes.emplace_back(triangles->begin(), triangles->end());
    }
    mesh.changed();
}

}  // namespace

COMPONENT(RoadProfile, Component);
COMPONENT(RoadMeshBuilder, Component,
          FIELDS(profile, roadWidth, thickness, flattenSurface, roadMaterial, undersideMaterial, autoUpdate),
          ACTIONS(rebuild));

// Compares addresses, not contents. built keeps the old vertices alive, so a new sampling cannot
// turn up at their address. Only the path is compared: a new width or profile shows after the next
// rebuild.
void RoadMeshBuilder::OnLateUpdate() {
    // Copies of one sampling share their vertices.
    if (autoUpdate && &get<PathSource>()->path().localVertices() != &built.localVertices()) rebuild();
}

void RoadMeshBuilder::rebuild() {
    const Ref<PathSource> source = get<PathSource>();
    built = source->path();
    const std::vector<PathPoint>& points = built.localVertices();
    const int count = int(points.size()), halfSize = profile ? profile->pointCount() : 1;
    if (halfSize < 1) throwError("A road's profile needs a point");
    // A slab has a halfSize of 1: 8 vertices, and 6 indices each above and below. With 3 points it
    // is 16 and 30.
    const int sliceSize = 4 * halfSize + CORNER_COUNT, sliceIndices = (4 * halfSize - 2) * 3;

    RoadVertexContext road;
    road.verts = road.normals = List<Vec3>(size_t(sliceSize * count));
    road.uvs.resize(road.verts.size());
    // The last slice joins nothing, hence count - 1. The side list starts empty, since addQuad
    // grows it.
    road.trianglesTop = road.trianglesBottom = List<int>(size_t(sliceIndices * (count - 1)));
    float distance = 0;
    for (int i = 0; i < count; ++i) {
        const PathPoint& point = points[i];
        if (i > 0) distance += glm::distance(points[i - 1].position, point.position);
        road.offset = i * sliceSize;
        road.triOffset = i * sliceIndices;
        road.pathPointPosition = point.position;
        // Normalised, since up a slope the cross product is shorter, and the road would narrow.
        road.localRight = flattenSurface ? normalized(glm::cross(UP, point.direction)) : point.normal;
        road.localUp = flattenSurface ? UP : glm::cross(point.direction, point.normal);
        populateSlice(road, i + 1 < count ? sliceSize : 0);
        mapTexture(road, sliceSize, distance);
    }
    // The last slice of a closed path lies on the first, so no end is open.
    if (!source->bezier.closed) {
        addCap(road, sliceSize - CORNER_COUNT, -points.front().direction, true);
        addCap(road, count * sliceSize - CORNER_COUNT, points.back().direction, false);
    }

    const Ref<MeshRenderer> renderer = object().getOrAdd<MeshRenderer>();
    fill(*renderer->ownMesh(), std::move(road));
    if (roadMaterial) renderer->materials = {roadMaterial, undersideMaterial ? undersideMaterial : roadMaterial};
}

void RoadMeshBuilder::populateSlice(RoadVertexContext& road, int stride) const {
    profile ? profile->populateVertices(road) : writeSlab(road, roadWidth, thickness);
    if (stride == 0) return;
    if (profile) {
        profile->populateTriangles(road);
    } else {
        writeQuad(road.trianglesTop, road.triOffset, road.offset + TopLeft, road.offset + TopRight, stride);
        // Left and right change places so that the underside faces down.
        writeQuad(road.trianglesBottom, road.triOffset, road.offset + BottomRight, road.offset + BottomLeft, stride);
    }
    const int edges = road.offset + stride - CORNER_COUNT;
    addQuad(road.trianglesSide, edges + BottomLeft, edges + TopLeft, stride);
    addQuad(road.trianglesSide, edges + TopRight, edges + BottomRight, stride);
}

}  // namespace engine
