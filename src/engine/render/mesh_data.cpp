/*
 * Checks mesh data, derives normals and bounds from it, and sends it to the graphics card. Bounds
 * and uploaded buffers are caches: after editing the lists, call changed(), or the old results
 * stay in use. upload has to come before draw, which reads sub-mesh sizes from the lists but draws
 * from the buffers.
 */
#include "engine/render/mesh_data.h"

#include <fmt/format.h>

#include <atomic>
#include <stdexcept>

namespace engine {
namespace {

// The order and sizes of these fields must match the layout given in upload.
struct Vertex {
    Vec3 position;
    Vec3 normal;
    Vec2 uv;
    Color color;
};

template <class T>
T valueOr(const std::vector<T>& values, size_t index, T fallback) {
    // An empty list means the attribute is absent; validate has made sure that any other has a
    // value for each vertex.
    return values.empty() ? fallback : values[index];
}

void checkIndex(size_t index, size_t count, std::string_view what) {
    if (index >= count) throw std::out_of_range(fmt::format("A mesh uses {} {} but has only {}", what, index, count));
}

}  // namespace

// Ignores the source's caches: the assigned mesh gets a new revision and must compute and upload
// its own.
MeshData::Derived& MeshData::Derived::operator=(const Derived&) {
    reset();
    return *this;
}

void MeshData::Derived::reset() {
    static std::atomic<uint64_t> lastRevision;
    // One counter serves all meshes, so no two resets share a revision, even across threads.
    revision = ++lastRevision;
    bounds.reset();
    uploaded = false;
}

void MeshData::changed() {
    derived.reset();
}

void MeshData::validate() const {
    for (size_t length : {normals.size(), uvs.size(), colors.size(), boneWeights.size()}) {
        if (length == 0 || length == positions.size()) continue;
        throw std::runtime_error(fmt::format("A mesh of {} vertices has values for {}", positions.size(), length));
    }
    for (const auto& indices : subMeshes) {
        // If the largest index fits, so do the others; an empty part has no maximum to take.
        if (!indices.empty()) checkIndex(std::ranges::max(indices), positions.size(), "vertex");
    }
    for (const BoneWeights& skin : boneWeights) checkIndex(std::ranges::max(skin.bones), bindPoses.size(), "bone");
    for (const BlendShape& shape : blendShapes) {
        for (const auto& offset : shape.offsets) checkIndex(offset.vertex, positions.size(), "vertex");
    }
}

void MeshData::recalculateNormals() {
    // Resized before validating, so that old normals of the wrong length cannot fail the check.
    normals.assign(positions.size(), Vec3());
    validate();
    for (const auto& indices : subMeshes) {
        // Leftover indices are skipped: seven make two triangles.
        for (size_t first = 0; first + 2 < indices.size(); first += 3) {
            const uint32_t a = indices[first], b = indices[first + 1], c = indices[first + 2];
            // The cross product is twice as long as the triangle's area, so larger triangles weigh
            // more in the sum.
            const Vec3 area = glm::cross(positions[b] - positions[a], positions[c] - positions[a]);
            for (uint32_t corner : {a, b, c}) normals[corner] += area;
        }
    }
    // A vertex without triangles, or whose sum cancels out, would divide by zero; it points up
    // instead.
    for (Vec3& normal : normals) normal = glm::dot(normal, normal) > 0 ? glm::normalize(normal) : UP;
    changed();
}

Bounds MeshData::bounds() const {
    if (positions.empty()) return {};
    if (!derived.bounds) {
        Vec3 min = positions.front(), max = min;
        for (Vec3 position : positions) {
            min = glm::min(min, position);
            max = glm::max(max, position);
        }
        derived.bounds = Bounds::between(min, max);
    }
    return *derived.bounds;
}

int MeshData::blendShapeIndex(std::string_view shapeName) const {
    const auto found = std::ranges::find(blendShapes, shapeName, &BlendShape::name);
    return found == blendShapes.end() ? -1 : int(found - blendShapes.begin());
}

void MeshData::upload() const {
    // The geometry tests empty after its context is gone, which forces an upload even when the
    // data is unchanged.
    if (derived.uploaded && derived.geometry) return;
    validate();
    std::vector<Vertex> vertices;
    vertices.reserve(positions.size());
    for (size_t i = 0; i < positions.size(); ++i) {
        vertices.push_back(
            {positions[i], valueOr(normals, i, UP), valueOr(uvs, i, Vec2()), valueOr(colors, i, Color::WHITE)});
    }
    std::vector<uint32_t> indices;
    // All parts share one index buffer, end to end, in sub-mesh order.
    for (const auto& part : subMeshes) indices.insert(indices.end(), part.begin(), part.end());
    derived.geometry.setVertices(vertices, {3, 3, 2, 4});
    derived.geometry.setIndices(indices);
    derived.uploaded = true;
}

void MeshData::draw(size_t subMesh, gl::DrawStatistics& statistics) const {
    size_t firstIndex = 0;
    // With parts of 6, 12 and 3 indices, sub-mesh 2 starts at 18. The sub-mesh must exist, as
    // nothing here checks it.
    for (size_t earlier = 0; earlier < subMesh; ++earlier) firstIndex += subMeshes[earlier].size();
    derived.geometry.draw(firstIndex, subMeshes[subMesh].size(), statistics);
}

}  // namespace engine
