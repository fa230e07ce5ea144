/*
 * Bends flat grids of (u, v) points into coloured surfaces, giving each vertex its position and
 * normal together. Balls, drums, cones and rods only draw a profile and leave the spinning to
 * lathe; boxes, rings and pillows shape grids of their own, and a star is a pillow with a wavy
 * outline. Cones and rods are made upright at the origin and then laid between their two ends.
 */
#include "forge/models/solids.h"

namespace forge {

namespace {

// The result is even and runs from 8 to 28: a radius of 0.5 gives 2 * 8 = 16.
int sidesFor(float radius) {
    return 2 * clamp(roundToInt(3 + 10 * radius), 4, 14);
}

Vec2 onCircle(float turns) {
    return {std::cos(2 * PI * turns), std::sin(2 * PI * turns)};
}

// Turns first and moves second, because `upright` must have its foot at the origin for the turn to
// leave it there.
Mesh laidAlong(const Mesh& upright, Vec3 from, Vec3 to) {
    return upright.turned(fromToRotation(UP, to - from)).moved(from);
}

// Grid cells collapse where a row shrinks to a point, as at the poles of a ball. Their triangles
// have a normal of no length and are dropped here.
Mesh withoutSlivers(const Mesh& mesh) {
    return mesh.filtered([&](int i) { return glm::length(mesh.normalOf(mesh.triangles[i])) > 1e-6f; });
}

}  // namespace

Mesh lathe(Rgb color, const std::vector<Vec2>& profile, int sides) {
    int last = profile.size() - 1;
    Mesh mesh = grid(sides, last, [&](float u, float v) {
        int i = roundToInt(v * last);
        // Long stretches count for more, so that flat faces stay flat beside their bevels.
        Vec2 tangent = normalized(profile[std::min(i + 1, last)] - profile[std::max(i - 1, 0)]);
        // On the axis all columns meet in one point. Where the profile runs in fairly flat, the
        // normal is set straight up or down so that the columns agree; a steep tip keeps its
        // slanted normals.
        if (profile[i].x < 1e-4f && std::abs(tangent.y) < 0.5f) tangent = {signOf(tangent.x), 0};
        Vec3 outward(onCircle(u).x, 0, -onCircle(u).y);
        // The normal is the tangent turned a quarter to the right, so a profile that goes straight
        // up faces outwards.
        return Vertex{outward * profile[i].x + UP * profile[i].y, outward * tangent.y - UP * tangent.x};
    });
    return withoutSlivers(mesh).painted(color);
}

Mesh ball(Rgb color, Vec3 center, Vec3 radii, int sides) {
    if (sides == 0) sides = sidesFor(std::max({radii.x, radii.y, radii.z}));
    int rows = sides / 2 + 1;
    std::vector<Vec2> profile;
    for (int i = 0; i <= rows; ++i) profile.push_back(onCircle(0.5f * i / rows - 0.25f));
    return lathe(color, profile, sides).scaled(radii).moved(center);
}

Mesh ball(Rgb color, Vec3 center, float radius, int sides) {
    return ball(color, center, Vec3(radius), sides);
}

Mesh box(Rgb color, Vec3 center, Vec3 size, float rounding) {
    rounding = std::min({rounding, size.x / 2, size.y / 2, size.z / 2});
    Vec3 core = size / 2.f - rounding;
    int steps = rounding > 0.15f ? 2 : 1, cells = 2 * steps + 1;
    // Across a face: which end of the core a grid line belongs to, and how far it leans over that edge.
    auto lean = [&](float t) {
        float end = signOf(t - 0.5f);
        // With one step, the lean is 0 at the inner grid lines and tan 45° = 1 at the outer ones;
        // with two, 22.5° comes in between. Neighbouring faces therefore meet on the same 45° edge
        // with the same normal.
        return Vec2(end, end * std::tan((std::abs(t - 0.5f) * cells - 0.5f) / steps * PI / 4));
    };
    Mesh mesh;
    for (Vec3 facing : {RIGHT, UP, FORWARD, -RIGHT, -UP, -FORWARD}) {
        Vec3 along(facing.z, facing.x, facing.y), across = glm::cross(facing, along);
        mesh += grid(cells, cells, [&](float u, float v) {
            Vec3 normal = glm::normalize(facing + along * lean(u).y + across * lean(v).y);
            return Vertex{center + (facing + along * lean(u).x + across * lean(v).x) * core + normal * rounding,
                          normal};
        });
    }
    return withoutSlivers(mesh).painted(color);
}

Mesh drum(Rgb color, Vec3 base, float radius, float height) {
    float edge = std::min({0.07f, height / 3, radius / 3}), flat = radius - edge;
    std::vector<Vec2> profile{{0, 0}, {flat, 0}, {radius, edge}, {radius, height - edge}, {flat, height}, {0, height}};
    return lathe(color, profile, sidesFor(radius) + 4).moved(base);
}

Mesh cone(Rgb color, Vec3 from, Vec3 to, float fromRadius, float toRadius) {
    float length = glm::distance(from, to);
    Vec2 foot(fromRadius, 0), top(toRadius, length);
    int sides = sidesFor(std::max(fromRadius, toRadius)) + 2;
    return laidAlong(lathe(color, {{0, 0}, foot, foot, top, top, {0, length}}, sides), from, to);
}

Mesh rod(Rgb color, Vec3 from, Vec3 to, float radius) {
    Vec2 top(0, glm::distance(from, to));
    std::vector<Vec2> profile;
    // The end caps are centred on `from` and `to`, so the rod reaches past each of them by its
    // radius.
    for (float turns : {-0.25f, -0.125f, 0.f}) profile.push_back(onCircle(turns) * radius);
    for (float turns : {0.f, 0.125f, 0.25f}) profile.push_back(top + onCircle(turns) * radius);
    return laidAlong(lathe(color, profile, sidesFor(radius)), from, to);
}

Mesh ring(Rgb color, Vec3 center, float radius, float thickness, float degrees) {
    Mesh mesh = grid(sidesFor(radius) + 6, thickness < 0.04f ? 4 : sidesFor(thickness), [&](float u, float v) {
        Vec3 outward(onCircle(u * degrees / 360), 0);
        Vec3 normal = outward * onCircle(v).x + FORWARD * onCircle(v).y;
        return Vertex{center + outward * radius + normal * thickness, normal};
    });
    return mesh.painted(color);
}

Mesh pillow(Rgb color, int corners, float depth, const std::function<Vec2(float)>& outline) {
    auto pointAt = [&](float u, float v) {
        Vec2 latitude = onCircle(v / 2 - 0.25f);
        return Vec3(outline(u) * latitude.x, latitude.y * depth / 2);
    };
    Mesh mesh = grid(corners, 8, [&](float u, float v) {
        // The normal comes from the differences between neighbouring points. At the poles those
        // around the rim would coincide, so v is kept a little inside. The outline is also asked
        // for t just below 0 and above 1, and so must repeat with period 1.
        float step = 1.f / corners, inner = clamp(v, 0.02f, 0.98f);
        Vec3 normal = glm::cross(pointAt(u + step, inner) - pointAt(u - step, inner),
                                 pointAt(u, inner + 0.01f) - pointAt(u, inner - 0.01f));
        return Vertex{pointAt(u, v), glm::normalize(normal)};
    });
    return withoutSlivers(mesh).painted(color);
}

Mesh star(Rgb color, float radius, float depth) {
    // Ten corners hit the five tips and five notches exactly: the factor is 0.75 + 0.25 = 1 at t =
    // 0 and 0.75 - 0.25 = 0.5 at t = 0.1.
    return pillow(color, 10, depth,
                  [=](float t) { return onCircle(t + 0.25f) * radius * (0.75f + 0.25f * onCircle(5 * t).x); });
}

}  // namespace forge
