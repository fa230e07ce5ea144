#pragma once

#include <array>
#include <functional>
#include <span>
#include <vector>

#include "engine/math/math.h"

/// The forge thinks in game space; only the glTF writer knows of another.
namespace forge {

using namespace engine;

/// 0xRRGGBB in sRGB.
using Rgb = unsigned;
inline constexpr Rgb WHITE = 0xffffff;

Vec3 toLinear(Rgb color);

struct Vertex {
    Vec3 position;
    Vec3 normal;
    Vec3 color{1};  ///< Linear; multiplies the material's colour.
    std::array<unsigned char, 4> bones{};
    Vec4 weights;
};

/// Seen from the side that cross(b - a, c - a) points to.
using Triangle = std::array<int, 3>;
/// A smooth bending of space.
using Warp = std::function<Vec3(Vec3)>;
/// How strongly each bone of a skeleton pulls on a point.
using Binding = std::function<std::vector<float>(Vec3)>;

/// Triangles, with operations that each give a changed copy so that they chain.
struct Mesh {
    std::vector<Vertex> vertices;
    std::vector<Triangle> triangles;

    Mesh& operator+=(const Mesh& other);

    Mesh moved(Vec3 offset) const;
    /// About the origin.
    Mesh turned(Vec3 angles) const;
    Mesh turned(Quat rotation) const;
    Mesh scaled(Vec3 factors) const;
    Mesh warped(const Warp& warp) const;
    Mesh painted(Rgb color) const;
    Mesh bound(const Binding& binding) const;
    /// Together with its mirror image in x.
    Mesh paired() const;
    /// `count` copies, each `step` beyond the last.
    Mesh repeated(int count, Vec3 step) const;
    /// `count` copies spread round an axis through the origin.
    Mesh around(int count, Vec3 axis = UP) const;
    Mesh faceted() const;
    /// Only the triangles, by index, that `keep` accepts.
    Mesh filtered(const std::function<bool(int)>& keep) const;

    Vec3 centerOf(int triangle) const;
    /// Not normalised: its length is twice the area.
    Vec3 normalOf(const Triangle& triangle) const;
};

Mesh join(std::initializer_list<Mesh> meshes);

/// A sheet of quads over u and v in 0..1, seen from the side of cross(du, dv).
Mesh grid(int columns, int rows, const std::function<Vertex(float u, float v)>& vertexAt);

/// Eases from 0 at `from` to 1 at `to`, whichever is greater.
inline float ramp(float from, float to, float value) {
    return glm::smoothstep(0.f, 1.f, (value - from) / (to - from));
}

/// The point's twin on the +x side.
inline Vec3 folded(Vec3 point) {
    return {std::abs(point.x), point.y, point.z};
}

}  // namespace forge
