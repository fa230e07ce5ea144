/*
 * Dresses a body by labelling its triangles with cloth numbers and splitting those that an outline
 * crosses. Each cover or decorate adds a cloth and calls cut, which rebuilds the triangles and
 * their labels side by side. Heights play no part until finish, which lifts each cloth's triangles
 * off the skin, closes the steps between cloths with hems and sorts the result by material.
 */
#include "forge/models/tailor.h"

#include <algorithm>
#include <map>
#include <utility>

namespace forge {

namespace {

Vertex raised(Vertex vertex, float height) {
    vertex.position += vertex.normal * height;
    return vertex;
}

}  // namespace

// Each triangle starts with cloth 0, the bare skin. `body` is declared before `clothOf`, so it
// already holds the mesh when its triangles are counted.
Tailor::Tailor(Mesh bare) : body(std::move(bare)), clothOf(body.triangles.size()) {}

void Tailor::cover(const Cloth& cloth, const Field& region) {
    lastGarment = cloths.size();
    cloths.push_back(cloth);
    cut(region, 0);
}

void Tailor::decorate(const Cloth& cloth, const Field& region) {
    // `lastGarment` stays as it is, so several decorations in a row all go onto the same garment.
    cloths.push_back(cloth);
    cut(region, lastGarment);
}

void Tailor::cut(const Field& region, int oldest) {
    std::vector<bool> inside;
    for (const Vertex& vertex : body.vertices) inside.push_back(region(vertex.position) < 0);

    std::map<std::pair<int, int>, int> seams;
    auto seamBetween = [&](int a, int b) {
        // Putting the inside end first gives an edge the same key from both of its triangles. They
        // then share one new vertex, and no gap opens along the cut.
        if (!inside[a]) std::swap(a, b);
        auto [seam, isNew] = seams.try_emplace({a, b}, body.vertices.size());
        if (isNew) {
            Vertex from = body.vertices[a], to = body.vertices[b];
            float t = crossing(region, from.position, to.position);
            body.vertices.push_back(
                {glm::mix(from.position, to.position, t), normalized(lerp(from.normal, to.normal, t))});
        }
        return seam->second;
    };

    std::vector<Triangle> triangles = std::exchange(body.triangles, {});
    std::vector<int> under = std::exchange(clothOf, {});
    for (size_t i = 0; i < triangles.size(); ++i) {
        auto add = [&](Triangle piece, bool isCovered) {
            body.triangles.push_back(piece);
            clothOf.push_back(isCovered && under[i] >= oldest ? cloths.size() - 1 : under[i]);
        };
        Triangle& corners = triangles[i];
        // Two of three corners must be on the same side, so this ends after at most two turns,
        // with the odd one out in front. Rotating, unlike swapping, keeps the triangle facing the
        // same way.
        while (inside[corners[1]] != inside[corners[2]])
            std::rotate(corners.begin(), corners.begin() + 1, corners.end());
        auto [lone, b, c] = corners;
        if (inside[lone] == inside[b]) {
            add(corners, inside[lone]);
            continue;
        }
        int first = seamBetween(lone, b), second = seamBetween(lone, c);
        // The tip is one triangle and the rest a four-sided piece, split from `first` to `c`. All
        // three keep the winding of the original.
        add({lone, first, second}, inside[lone]);
        add({first, b, c}, inside[b]);
        add({first, c, second}, inside[b]);
    }
}

Mesh Tailor::hemOf(int cloth) const {
    // Neighbours run along their common edge in opposite directions, so the reversed pair finds
    // the cloth on the other side. The body must be closed: `at` throws for an edge with one
    // triangle.
    std::map<std::pair<int, int>, int> clothAlong;
    for (size_t i = 0; i < body.triangles.size(); ++i)
        for (int k = 0; k < 3; ++k) clothAlong[{body.triangles[i][k], body.triangles[i][(k + 1) % 3]}] = clothOf[i];

    Mesh hem;
    for (auto [edge, owner] : clothAlong) {
        if (owner != cloth) continue;
        float high = cloths[cloth].thickness, low = cloths[clothAlong.at({edge.second, edge.first})].thickness;
        // Only the thicker side makes the hem, so a border gets one and not two.
        if (low >= high) continue;
        hem += grid(1, 1, [&, ends = edge](float u, float v) {
            return raised(body.vertices[u == 0 ? ends.first : ends.second], lerp(low, high, v));
        });
    }
    return hem;
}

Figure Tailor::finish() const {
    constexpr float HEM_SHADE = 0.6f;
    Figure figure;
    for (int i = 0; i < std::ssize(cloths); ++i) {
        Mesh piece = body.filtered([&](int triangle) { return clothOf[triangle] == i; }).painted(cloths[i].tint);
        // The hem is not raised here, as hemOf has already placed its vertices at both heights.
        for (Vertex& vertex : piece.vertices) vertex = raised(vertex, cloths[i].thickness);
        Mesh hem = hemOf(i).painted(cloths[i].tint);
        for (Vertex& vertex : hem.vertices) vertex.color *= HEM_SHADE;
        figure[cloths[i].material] += join({piece, hem});
    }
    return figure;
}

}  // namespace forge
