/*
 * Builds road meshes along paths and checks them by bounds and enclosed volume. volumeOf also
 * verifies the winding and normals of each triangle it adds, so calling it tests the surface as
 * well as the size. Edits to a path reach the mesh with the next step.
 */
#include "engine/path/road_mesh_builder.h"

#include "engine/render/renderer.h"
#include "support/scene_test.h"

namespace engine {
namespace {

/// Of a closed mesh whose triangles all face outwards, as their normals must too.
float volumeOf(const Mesh& mesh) {
    float volume = 0;
    for (const auto& triangles : mesh.subMeshes) {
        for (size_t i = 0; i < triangles.size(); i += 3) {
            const auto corner = [&](size_t k) { return mesh.positions.at(triangles[i + k]); };
            const Vec3 facing = glm::cross(corner(1) - corner(0), corner(2) - corner(0));
            EXPECT_GT(glm::dot(facing, mesh.normals.at(triangles[i])), 0);
            // Sums the signed volumes of the tetrahedra between the origin and each triangle.
            // Those facing the origin count negative, so the total is right wherever the closed
            // mesh lies.
            volume += glm::dot(corner(0), facing) / 6;
        }
    }
    return volume;
}

TEST_F(SceneTest, RoadIsASolidSlabThatFollowsEditsToItsPath) {
    const auto source = spawn<PathSource>(R"(
        components:
          - PathSource: {bezier: {anchors: [[1, 2, 3], [1, 2, 13]]}}
          - RoadMeshBuilder: {roadWidth: 2, thickness: 0.25})");
    // The scene lists no MeshRenderer; the builder provides it.
    const Ref<MeshRenderer> renderer = source->get<MeshRenderer>();
    // The road reaches one unit to either side of x = 1, and its thickness goes down from the
    // path's height: 2 - 0.25 = 1.75.
    EXPECT_THAT(renderer->bounds().min(), IsNear({0, 1.75f, 3}));
    // Length 10 times width 2 times thickness 0.25.
    EXPECT_NEAR(volumeOf(*renderer->mesh), 5, 1e-3f);

    source->bezier.anchors.push_back({15, 5, 25});
    step();
    // The cross-section is 2 * 0.25 = 0.5, so the volume is half the length, apart from small
    // deviations in the bend.
    EXPECT_NEAR(volumeOf(*renderer->mesh), source->path().length() / 2, 0.1f);
}

TEST_F(SceneTest, AFlatRoadKeepsItsWidthUpASlope) {
    const auto source = spawn<PathSource>(R"(
        components:
          - PathSource: {bezier: {anchors: [[0, 0, 0], [0, 10, 10]]}}
          - RoadMeshBuilder: {roadWidth: 2, flattenSurface: true})");
    const Bounds bounds = source->get<MeshRenderer>()->bounds();
    // The path climbs at 45 degrees, and the road must still span its full width of 2 across x.
    EXPECT_NEAR(bounds.min().x, -1, 1e-3f);
    EXPECT_NEAR(bounds.max().x, 1, 1e-3f);
}

}  // namespace
}  // namespace engine
