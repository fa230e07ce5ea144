/*
 * Turns a distance field into a triangle mesh. sculpt samples the field on a grid, joins the cells
 * that the surface crosses into a net, and hands that to simplified with the wanted triangle
 * count. normalAt and crossing need no grid: they probe the field directly for a direction and for
 * a position along a line.
 */
#include "forge/models/field.h"

#include "forge/models/simplify.h"

namespace forge {

namespace {

using Cell = glm::ivec3;

/// Surface nets: a vertex in every cell that the surface passes through, a quad round every edge that it cuts.
class Net {
public:
    // The division rounds down, so 2 extra points make the grid reach past `high`: a span of 3.1
    // in cells of 0.045 gives 68 + 2 points, the last at 3.105. `inside` is filled with x fastest,
    // the order that indexOf relies on.
    Net(const Field& field, Vec3 low, Vec3 high, float cell)
        : field(field), low(low), cell(cell), size(Cell((high - low) / cell) + 2) {
        forEachCell(0, [&](Cell at) { inside.push_back(field(positionOf(at)) < 0); });
        vertexOfCell.assign(inside.size(), -1);
    }

    Mesh weave() {
        // The margin keeps the neighbours that addQuad reads within the grid. A surface that
        // reaches the outermost layer would stay open there, so the box needs room around the
        // shape.
        forEachCell(1, [&](Cell at) {
            for (int axis = 0; axis < 3; ++axis) addQuad(at, axis);
        });
        for (size_t i = 0; i < mesh.vertices.size(); ++i)
            mesh.vertices[i] = settled(field, mesh.vertices[i].position / float(cuts[i]));
        return mesh;
    }

private:
    void forEachCell(int margin, const std::function<void(Cell)>& visit) const {
        for (int z = margin; z < size.z - margin; ++z)
            for (int y = margin; y < size.y - margin; ++y)
                for (int x = margin; x < size.x - margin; ++x) visit({x, y, z});
    }

    void addQuad(Cell at, int axis) {
        Cell along(0), u(0), v(0);
        along[axis] = u[(axis + 1) % 3] = v[(axis + 2) % 3] = 1;
        bool leaves = inside[indexOf(at)];
        if (leaves == inside[indexOf(at + along)]) return;
        Vec3 from = positionOf(leaves ? at : at + along), to = positionOf(leaves ? at + along : at);
        // Assumes a straight slope between the ends: -0.01 and 0.03 put the cut a quarter of the
        // way along. `from` is negative and `to` is not, so the divisor cannot be zero.
        Vec3 cut = glm::mix(from, to, field(from) / (field(from) - field(to)));
        int a = pull(at - u - v, cut), b = pull(at - v, cut), c = pull(at, cut), d = pull(at - u, cut);
        // Reverses the winding when the inside is at the far end, so that quads face outwards
        // either way.
        if (!leaves) std::swap(b, d);
        mesh.triangles.push_back({a, b, c});
        mesh.triangles.push_back({a, c, d});
    }

    /// The cell's vertex, which ends up at the mean of all the cuts that pull on it.
    int pull(Cell at, Vec3 cut) {
        int& vertex = vertexOfCell[indexOf(at)];
        if (vertex < 0) {
            vertex = mesh.vertices.size();
            mesh.vertices.emplace_back();
            cuts.push_back(0);
        }
        mesh.vertices[vertex].position += cut;
        ++cuts[vertex];
        return vertex;
    }

    int indexOf(Cell at) const { return (at.z * size.y + at.y) * size.x + at.x; }
    Vec3 positionOf(Cell at) const { return low + Vec3(at) * cell; }

    // Only a reference, so the field must outlive the net.
    const Field& field;
    Vec3 low;
    float cell;
    Cell size;
    std::vector<bool> inside;
    std::vector<int> vertexOfCell, cuts;
    Mesh mesh;
};

}  // namespace

Vec3 normalAt(const Field& field, Vec3 point) {
    // Wide enough to iron out detail that the triangles could not show.
    constexpr float STEP = 0.025f;
    auto slope = [&](Vec3 axis) { return field(point + axis * STEP) - field(point - axis * STEP); };
    // The tiny term avoids normalizing a zero vector where the field is flat; the normal then
    // points up.
    return glm::normalize(Vec3(slope(RIGHT), slope(UP) + 1e-9f, slope(FORWARD)));
}

float crossing(const Field& field, Vec3 inside, Vec3 outside) {
    float t = 0.5f;
    // Halves the interval at each step: a surface at 0.3 is approached through 0.5, 0.25, 0.375
    // and 0.3125. With several crossings it settles on one of them.
    for (float step = 0.25f; step > 1e-5f; step /= 2) t += field(glm::mix(inside, outside, t)) < 0 ? step : -step;
    return t;
}

Mesh sculpt(const Field& field, Vec3 low, Vec3 high, float cell, int triangles) {
    return simplified(Net(field, low, high, cell).weave(), field, triangles);
}

}  // namespace forge
