#pragma once

#include "engine/path/path_source.h"

namespace engine {

class Material;

/// A road's whole mesh, and the place in it of the slice that is being written.
struct RoadVertexContext {
    List<Vec3> verts, normals;
    List<Vec2> uvs;
    List<int> trianglesTop, trianglesBottom, trianglesSide;
    int offset = 0;     ///< The slice's first vertex.
    int triOffset = 0;  ///< Its first entry in the top and bottom lists.
    Vec3 localRight = RIGHT, localUp = UP;
    Vec3 pathPointPosition;
};

/// The cross-section of a road, with n points in each half. A slice has 4n + 4 vertices, the last four being its edges:
/// top left, top right, bottom left, bottom right. 4n - 2 triangles above, and as many below, join it to the next.
class RoadProfile : public Component {
public:
    virtual int pointCount() const = 0;
    virtual void populateVertices(RoadVertexContext& context) = 0;
    virtual void populateTriangles(RoadVertexContext& context) = 0;
};

/// Sweeps a road along the PathSource on its object, into the MeshRenderer there, which it adds if need be.
///
///     - PathSource: {bezier: {anchors: [[0, 0, 0], [0, 0, 20]]}}
///     - RoadMeshBuilder: {roadWidth: 4, roadMaterial: {asset: Material, color: "#8d99ae"}}
class RoadMeshBuilder : public Component {
public:
    Ref<RoadProfile> profile;  ///< Unset, the road is a slab of the width and thickness below.
    float roadWidth = 3;
    float thickness = 0.5f;
    bool flattenSurface = false;  ///< Keeps a climbing bend from banking.
    Ref<Material> roadMaterial;
    Ref<Material> undersideMaterial;  ///< Also of the sides.
    bool autoUpdate = true;           ///< Rebuilds whenever the path changes.

    void rebuild();

protected:
    void OnCreate() override { rebuild(); }
    void OnLateUpdate() override;

private:
    /// `stride` leads to the vertices of the next slice; it is 0 for the last.
    void populateSlice(RoadVertexContext& road, int stride) const;

    SampledPath built;
};

}  // namespace engine
