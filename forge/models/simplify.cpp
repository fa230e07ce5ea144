/*
 * Thins a mesh by merging the ends of cheap edges, then evens out the triangles by flipping costly
 * edges and sliding vertices. Cost grows with an edge's length and with the bend between its
 * normals, so flat areas lose detail first. Moved vertices are put back on the field's surface,
 * and edits that would turn triangles away from it are refused. A Sweep takes its links and prices
 * once, at construction, so simplified() makes a new one for each pass.
 */
#include "forge/models/simplify.h"

namespace forge {

namespace {

/// What length alone costs beside curvature; it keeps enough rings along a straight limb for it to bend.
constexpr float LENGTH_COST = 0.07f;
/// The least cosine between a triangle and the surface at its corners.
constexpr float MIN_FACING = 0.2f;

bool has(const auto& list, int value) {
    return std::ranges::find(list, value) != list.end();
}

/// One sweep over a mesh. An edit locks the vertices round it, whose links are stale from then on.
class Sweep {
public:
    // Entry k of fans[a] and entry k of rings[a] describe the same triangle, which triangleAlong()
    // relies on. In a closed mesh with consistent winding each edge is met once in either
    // direction, so a < b lists it once.
    Sweep(Mesh& mesh, const Field& field)
        : mesh(mesh), field(field), fans(mesh.vertices.size()), rings(fans.size()), locked(fans.size()) {
        for (int i = 0; i < std::ssize(mesh.triangles); ++i) {
            for (int corner = 0; corner < 3; ++corner) {
                int a = mesh.triangles[i][corner], b = mesh.triangles[i][(corner + 1) % 3];
                fans[a].push_back(i);
                rings[a].push_back(b);
                if (a < b) edges.emplace_back(cost(a, b), a, b);
            }
        }
        std::ranges::sort(edges);
    }

    // Tries the cheapest quarter of the edges and makes at most `most` merges. Merged triangles
    // stay in the list with a repeated corner until the filter drops them, so indices hold during
    // the loop.
    void collapseCheapEdges(int most) {
        for (auto [price, a, b] : std::span(edges).first(edges.size() / 4))
            if (most > 0 && collapse(a, b)) --most;
        mesh = mesh.filtered([&](int i) {
            auto [a, b, c] = mesh.triangles[i];
            return a != b && b != c && c != a;
        });
    }

    void flipCostlyEdges() {
        for (auto edge = edges.rbegin(); edge != edges.rend(); ++edge) flip(std::get<1>(*edge), std::get<2>(*edge));
    }

    /// Slides each vertex towards its costliest edges.
    void relax() {
        for (int i = 0; i < std::ssize(rings); ++i) {
            Vec4 sum;
            // The fourth component adds up the weights for the division below. The tiny term keeps
            // that sum above zero when all the costs are zero.
            for (int other : rings[i])
                sum += Vec4(mesh.vertices[other].position, 1) * std::sqrt(cost(i, other) + 1e-12f);
            Vertex before = mesh.vertices[i];
            mesh.vertices[i] = settled(field, glm::mix(before.position, Vec3(sum) / sum.w, 0.4f));
            if (!std::ranges::all_of(fans[i], [&](int t) { return facesOut(mesh.triangles[t]); }))
                mesh.vertices[i] = before;
        }
    }

private:
    float cost(int a, int b) const {
        const Vertex &from = mesh.vertices[a], &to = mesh.vertices[b];
        Vec3 edge = to.position - from.position;
        // An edge of length 2 costs 4 * 0.07 = 0.28 on flat ground and 4 * 1.07 = 4.28 across a
        // right angle.
        return glm::dot(edge, edge) * (LENGTH_COST + 1 - glm::dot(from.normal, to.normal));
    }

    bool facesOut(const Triangle& triangle) const {
        Vec3 normal = mesh.normalOf(triangle);
        return std::ranges::all_of(triangle, [&](int corner) {
            // Scaling by the length saves normalizing. A triangle without area gives 0 > 0 and so
            // counts as not facing out.
            return glm::dot(normal, mesh.vertices[corner].normal) > MIN_FACING * glm::length(normal);
        });
    }

    bool collapse(int a, int b) {
        if (locked[a] || locked[b]) return false;
        // The ends must share exactly two neighbours, the far corners of the two triangles on the
        // edge. With more, the merge would pinch the surface together.
        if (std::ranges::count_if(rings[a], [&](int other) { return has(rings[b], other); }) != 2) return false;
        Vertex oldA = mesh.vertices[a], oldB = mesh.vertices[b];
        int foldsBefore = foldsAround(a, b) + foldsAround(b, a);
        mesh.vertices[a] = mesh.vertices[b] = settled(field, (oldA.position + oldB.position) / 2.f);
        if (foldsAround(a, b) + foldsAround(b, a) > foldsBefore) {
            mesh.vertices[a] = oldA;
            mesh.vertices[b] = oldB;
            return false;
        }
        for (int t : fans[b]) std::ranges::replace(mesh.triangles[t], b, a);
        for (int end : {a, b})
            for (int other : rings[end]) locked[other] = true;
        return true;
    }

    int foldsAround(int vertex, int except) const {
        return std::ranges::count_if(
            fans[vertex], [&](int t) { return !has(mesh.triangles[t], except) && !facesOut(mesh.triangles[t]); });
    }

    void flip(int a, int b) {
        if (locked[a] || locked[b] || !has(rings[b], a)) return;
        Triangle &left = triangleAlong(a, b), &right = triangleAlong(b, a);
        // Taking a and b from the sum of the corners leaves the third: 4 + 9 + 7 - 4 - 9 = 7.
        int c = left[0] + left[1] + left[2] - a - b, d = right[0] + right[1] + right[2] - a - b;
        if (locked[c] || locked[d] || c == d || has(rings[c], d) || cost(c, d) >= cost(a, b)) return;
        if (!facesOut({a, d, c}) || !facesOut({b, c, d})) return;
        left = {a, d, c};
        right = {b, c, d};
        locked[a] = locked[b] = locked[c] = locked[d] = true;
    }

    Triangle& triangleAlong(int from, int to) {
        return mesh.triangles[fans[from][std::ranges::find(rings[from], to) - rings[from].begin()]];
    }

    Mesh& mesh;
    const Field& field;
    std::vector<std::vector<int>> fans;   ///< The triangles at each vertex.
    std::vector<std::vector<int>> rings;  ///< The next corner in each of those.
    std::vector<bool> locked;
    std::vector<std::tuple<float, int, int>> edges;
};

}  // namespace

Vertex settled(const Field& field, Vec3 point) {
    Vec3 normal = normalAt(field, point);
    // Each step moves by the field's value along the normal found at the start. The normal is
    // taken again afterwards because the point has moved.
    for (int i = 0; i < 3; ++i) point -= normal * field(point);
    return {point, normalAt(field, point)};
}

Mesh simplified(Mesh mesh, const Field& field, int triangles) {
    constexpr int MAX_SWEEPS = 80, POLISHING_SWEEPS = 5;
    for (int i = 0; i < MAX_SWEEPS && std::ssize(mesh.triangles) > triangles + 1; ++i) {
        // A merge removes two triangles, so going from 1000 to 400 allows 300. The result can stay
        // above the target if merges are refused or the sweeps run out.
        Sweep(mesh, field).collapseCheapEdges((mesh.triangles.size() - triangles) / 2);
        if (std::ssize(mesh.triangles) < 3 * triangles) Sweep(mesh, field).flipCostlyEdges();
    }
    for (int i = 0; i < POLISHING_SWEEPS; ++i) {
        Sweep(mesh, field).relax();
        Sweep(mesh, field).flipCostlyEdges();
    }
    return mesh;
}

}  // namespace forge
