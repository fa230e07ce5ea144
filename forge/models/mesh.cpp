/*
 * Implements the mesh operations and the colour conversion. The shaping operations copy the mesh,
 * run one function over its vertices and return the copy, so they chain and leave the original
 * alone; += edits in place. Mirrored, stacked and spun meshes are made by appending changed
 * copies. Binding looks at positions as they are when it is called, so it belongs after the
 * shaping.
 */
#include "forge/models/mesh.h"

#include <numeric>

namespace forge {

namespace {

Mesh changed(Mesh mesh, const std::function<void(Vertex&)>& change) {
    for (Vertex& vertex : mesh.vertices) change(vertex);
    return mesh;
}

// Keeps the four largest pulls and rescales them to add up to 1: {0.5, 0.2, 0.2, 0.05, 0.05} gives
// about 0.53, 0.21, 0.21 and 0.05. `pulls` needs at least four entries with one above zero, and
// bone numbers must fit in a byte.
void keepStrongestBones(Vertex& vertex, const std::vector<float>& pulls) {
    std::vector<int> order(pulls.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order, std::greater(), [&](int bone) { return pulls[bone]; });
    for (int i = 0; i < 4; ++i) {
        vertex.weights[i] = pulls[order[i]];
        vertex.bones[i] = vertex.weights[i] > 0 ? order[i] : 0;
    }
    vertex.weights /= glm::dot(vertex.weights, Vec4(1));
}

}  // namespace

Vec3 toLinear(Rgb color) {
    auto channel = [&](int shift) {
        float value = (color >> shift & 255) / 255.f;
        return value <= 0.04045f ? value / 12.92f : std::pow((value + 0.055f) / 1.055f, 2.4f);
    };
    return {channel(16), channel(8), channel(0)};
}

Mesh& Mesh::operator+=(const Mesh& other) {
    // Taken before inserting: the added triangles count from 0 in their own mesh and must be
    // shifted past the vertices already here.
    int first = vertices.size();
    vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
    for (auto [a, b, c] : other.triangles) triangles.push_back({first + a, first + b, first + c});
    return *this;
}

Mesh Mesh::moved(Vec3 offset) const {
    return changed(*this, [&](Vertex& vertex) { vertex.position += offset; });
}

Mesh Mesh::turned(Vec3 angles) const {
    return turned(euler(angles));
}

Mesh Mesh::turned(Quat rotation) const {
    return changed(*this, [&](Vertex& vertex) {
        vertex.position = rotation * vertex.position;
        vertex.normal = rotation * vertex.normal;
    });
}

Mesh Mesh::scaled(Vec3 factors) const {
    Mesh result = changed(*this, [&](Vertex& vertex) {
        vertex.position *= factors;
        // Normals take the inverse factors to stay perpendicular to a stretched surface, so no
        // factor may be 0.
        vertex.normal = glm::normalize(vertex.normal / factors);
    });
    // An odd number of negative factors mirrors the mesh and turns its triangles inside out;
    // swapping two corners turns them back.
    if (factors.x * factors.y * factors.z < 0)
        for (Triangle& triangle : result.triangles) std::swap(triangle[1], triangle[2]);
    return result;
}

Mesh Mesh::warped(const Warp& warp) const {
    constexpr float STEP = 0.01f;
    return changed(*this, [&](Vertex& vertex) {
        Vec3 position = warp(vertex.position);
        if (position == vertex.position) return;
        // Warps two short steps along the surface and crosses the results to get the new normal.
        // Both steps start from the old position, so that is replaced last.
        Vec3 along = perpendicular(vertex.normal) * STEP;
        Vec3 across = glm::cross(vertex.normal, along);
        vertex.normal = glm::normalize(
            glm::cross(warp(vertex.position + along) - position, warp(vertex.position + across) - position));
        vertex.position = position;
    });
}

Mesh Mesh::painted(Rgb color) const {
    return changed(*this, [linear = toLinear(color)](Vertex& vertex) { vertex.color = linear; });
}

Mesh Mesh::bound(const Binding& binding) const {
    return changed(*this, [&](Vertex& vertex) { keepStrongestBones(vertex, binding(vertex.position)); });
}

Mesh Mesh::paired() const {
    return join({*this, scaled({-1, 1, 1})});
}

Mesh Mesh::repeated(int count, Vec3 step) const {
    Mesh result;
    for (int i = 0; i < count; ++i) result += moved(step * float(i));
    return result;
}

Mesh Mesh::around(int count, Vec3 axis) const {
    Mesh result;
    // Dividing by the count keeps the last copy off the first: four copies stand at 0, 90, 180 and
    // 270 degrees.
    for (int i = 0; i < count; ++i) result += turned(axisAngle(axis, 360.f * i / count));
    return result;
}

Mesh Mesh::faceted() const {
    Mesh result;
    for (const Triangle& triangle : triangles) {
        Vec3 normal = normalOf(triangle);
        // A triangle without area has no direction to normalise.
        if (glm::length(normal) < 1e-7f) continue;
        Mesh facet{{vertices[triangle[0]], vertices[triangle[1]], vertices[triangle[2]]}, {{0, 1, 2}}};
        result += changed(facet, [&](Vertex& vertex) { vertex.normal = glm::normalize(normal); });
    }
    return result;
}

Mesh Mesh::filtered(const std::function<bool(int)>& keep) const {
    Mesh result;
    // -1 marks a vertex not copied yet. Shared corners are copied once, and vertices that no kept
    // triangle uses are dropped.
    std::vector<int> newIndex(vertices.size(), -1);
    for (int i = 0; i < std::ssize(triangles); ++i) {
        if (!keep(i)) continue;
        for (int& corner : result.triangles.emplace_back(triangles[i])) {
            if (newIndex[corner] < 0) {
                newIndex[corner] = result.vertices.size();
                result.vertices.push_back(vertices[corner]);
            }
            corner = newIndex[corner];
        }
    }
    return result;
}

Vec3 Mesh::centerOf(int triangle) const {
    auto [a, b, c] = triangles[triangle];
    return (vertices[a].position + vertices[b].position + vertices[c].position) / 3.f;
}

Vec3 Mesh::normalOf(const Triangle& triangle) const {
    Vec3 corner = vertices[triangle[0]].position;
    return glm::cross(vertices[triangle[1]].position - corner, vertices[triangle[2]].position - corner);
}

Mesh join(std::initializer_list<Mesh> meshes) {
    Mesh result;
    for (const Mesh& mesh : meshes) result += mesh;
    return result;
}

Mesh grid(int columns, int rows, const std::function<Vertex(float, float)>& vertexAt) {
    Mesh mesh;
    for (int row = 0; row <= rows; ++row) {
        for (int column = 0; column <= columns; ++column) {
            // With 2 columns, vertex 4 has vertex 1 below it and closes a quad with {0, 1, 4} and
            // {0, 4, 3}. Row 0 and column 0 only supply corners for later quads.
            int here = mesh.vertices.size(), below = here - columns - 1;
            mesh.vertices.push_back(vertexAt(float(column) / columns, float(row) / rows));
            if (row == 0 || column == 0) continue;
            mesh.triangles.push_back({below - 1, below, here});
            mesh.triangles.push_back({below - 1, here, here - 1});
        }
    }
    return mesh;
}

}  // namespace forge
