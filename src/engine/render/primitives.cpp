#include "engine/render/primitives.h"

namespace engine {
namespace {

constexpr int SEGMENTS = 32;
constexpr float RADIUS = 0.5f;

void addVertex(MeshData& mesh, Vec3 position, Vec3 normal, Vec2 uv) {
    mesh.positions.push_back(position);
    mesh.normals.push_back(normal);
    mesh.uvs.push_back(uv);
}

/// Joins the latest vertices into a sheet. Seen from the front, they came column by column from the left, each from
/// the top down.
void joinGrid(MeshData& mesh, size_t columns, size_t rows) {
    mesh.subMeshes.resize(1);
    const size_t first = mesh.positions.size() - columns * rows;
    for (size_t column = 0; column + 1 < columns; ++column) {
        for (size_t row = 0; row + 1 < rows; ++row) {
            const size_t left = first + column * rows + row, right = left + rows;
            for (size_t corner : {left, right, left + 1, left + 1, right, right + 1}) {
                mesh.subMeshes[0].push_back(uint32_t(corner));
            }
        }
    }
}

/// A unit square cut at `stops` (rising, from -0.5 to 0.5) both ways.
void addSquare(MeshData& mesh, Vec3 center, Vec3 normal, const std::vector<float>& stops = {-RADIUS, RADIUS}) {
    const Vec3 up = normal.y == 0 ? UP : FORWARD;
    const Vec3 right = glm::cross(normal, up);
    for (float x : stops) {
        for (float down : stops) addVertex(mesh, center + right * x - up * down, normal, {RADIUS + x, RADIUS - down});
    }
    joinGrid(mesh, stops.size(), stops.size());
}

MeshData square(Vec3 normal) {
    MeshData mesh;
    addSquare(mesh, {}, normal);
    return mesh;
}

MeshData box(const std::vector<float>& stops) {
    MeshData mesh;
    for (Vec3 normal : {RIGHT, -RIGHT, UP, -UP, FORWARD, -FORWARD}) addSquare(mesh, normal * RADIUS, normal, stops);
    return mesh;
}

MeshData roundedCube() {
    constexpr float ROUNDING = 0.12f, FLAT = RADIUS - ROUNDING, MIDWAY = FLAT + ROUNDING * 0.41f;
    MeshData mesh = box({-RADIUS, -MIDWAY, -FLAT, FLAT, MIDWAY, RADIUS});
    for (size_t i = 0; i < mesh.positions.size(); ++i) {
        const Vec3 core = glm::clamp(mesh.positions[i], -FLAT, FLAT);
        mesh.normals[i] = normalized(mesh.positions[i] - core);
        mesh.positions[i] = core + mesh.normals[i] * ROUNDING;
    }
    return mesh;
}

/// A point of an outline that is spun about the y axis: x is the distance from the axis.
struct OutlinePoint {
    Vec2 position;
    Vec2 normal;
};
using Outline = std::vector<OutlinePoint>;

/// Angles count from straight up, through outwards (90), to straight down.
void addArc(Outline& outline, Vec2 center, float radius, float from, float to, int steps) {
    for (int step = 0; step <= steps; ++step) {
        const float angle = lerp(from, to, float(step) / steps) * DEG_TO_RAD;
        const Vec2 normal(std::sin(angle), std::cos(angle));
        outline.push_back({center + normal * radius, normal});
    }
}

/// The outline runs from the top down.
MeshData lathe(const Outline& outline, int segments = SEGMENTS) {
    MeshData mesh;
    for (int segment = 0; segment <= segments; ++segment) {
        const float around = float(segment) / segments;
        const float angle = 2 * PI * float(segment % segments) / segments;
        const Vec3 outwards(-std::sin(angle), 0, std::cos(angle));
        for (size_t i = 0; i < outline.size(); ++i) {
            const auto& [position, normal] = outline[i];
            addVertex(mesh, outwards * position.x + UP * position.y, outwards * normal.x + UP * normal.y,
                      {around, 1 - float(i) / float(outline.size() - 1)});
        }
    }
    joinGrid(mesh, segments + 1, outline.size());
    return mesh;
}

MeshData ring(float distance, float thickness, float sweep) {
    Outline outline;
    addArc(outline, {distance, 0}, thickness / 2, 0, sweep, 16);
    return lathe(outline);
}

MeshData capsule() {
    Outline outline;
    addArc(outline, {0, RADIUS}, RADIUS, 0, 90, 8);
    addArc(outline, {0, -RADIUS}, RADIUS, 90, 180, 8);
    return lathe(outline);
}

/// A solid with flat ends, whose texture runs once up its side.
MeshData taper(float topRadius) {
    const Vec2 top(topRadius, RADIUS), bottom(RADIUS, -RADIUS), up(0, 1);
    const Vec2 side = normalized(Vec2(1, RADIUS - topRadius));
    MeshData mesh =
        lathe({{up * RADIUS, up}, {top, up}, {top, side}, {bottom, side}, {bottom, -up}, {-up * RADIUS, -up}});
    for (size_t i = 0; i < mesh.uvs.size(); ++i) mesh.uvs[i].y = mesh.positions[i].y + RADIUS;
    return mesh;
}

MeshData disc() {
    // Discs serve as floors, whose rim is seen large.
    MeshData mesh = lathe({{{0, 0}, {0, 1}}, {{RADIUS, 0}, {0, 1}}}, 2 * SEGMENTS);
    for (size_t i = 0; i < mesh.uvs.size(); ++i) mesh.uvs[i] = Vec2(mesh.positions[i].x, mesh.positions[i].z) + RADIUS;
    return mesh;
}

}  // namespace

std::span<const Primitive> primitives() {
    static constexpr Primitive ALL[] = {
        {"cube",
         [] {
             return box({-RADIUS, RADIUS});
         }},
        {"rounded_cube", roundedCube},
        {"sphere", [] { return ring(0, 1, 180); }},
        {"capsule", capsule},
        {"cylinder", [] { return taper(RADIUS); }},
        {"cone", [] { return taper(0); }},
        {"torus", [] { return ring(0.4f, 0.2f, 360); }},
        {"quad", [] { return square(-FORWARD); }},
        {"plane", [] { return square(UP); }},
        {"disc", disc},
    };
    return ALL;
}

}  // namespace engine
