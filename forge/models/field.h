#pragma once

#include "forge/models/mesh.h"

namespace forge {

/// Roughly the distance to a surface; negative inside.
using Field = std::function<float(Vec3)>;

inline float sphere(Vec3 point, Vec3 center, float radius) {
    return glm::distance(point, center) - radius;
}

inline float ellipsoid(Vec3 point, Vec3 center, Vec3 radii) {
    Vec3 unit = (point - center) / radii;
    float reach = glm::length(unit), slope = glm::length(unit / radii);
    return slope > 1e-6f ? reach * (reach - 1) / slope : -radii.x;
}

/// A capsule that tapers.
inline float limb(Vec3 point, Vec3 from, Vec3 to, float fromRadius, float toRadius) {
    float t = clamp01(glm::dot(point - from, to - from) / glm::dot(to - from, to - from));
    return sphere(point, glm::mix(from, to, t), glm::mix(fromRadius, toRadius, t));
}

/// Both shapes, with a fillet about `softness` wide.
inline float blend(float a, float b, float softness) {
    float overlap = std::max(softness - std::abs(a - b), 0.f) / softness;
    return std::min(a, b) - overlap * overlap * softness / 4;
}

/// What the shapes share, with its edge rounded.
inline float trim(float a, float b, float softness) {
    return -blend(-a, -b, softness);
}

Vec3 normalAt(const Field& field, Vec3 point);
/// How far, 0..1, from a point inside to one outside the surface lies.
float crossing(const Field& field, Vec3 inside, Vec3 outside);

/// The closed surface of a field that lies between two corners, in about so many triangles, smaller where it curves.
/// Nothing thinner than two cells survives.
Mesh sculpt(const Field& field, Vec3 low, Vec3 high, float cell, int triangles);

}  // namespace forge
