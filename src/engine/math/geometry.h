#pragma once

#include <optional>

#include "engine/math/math.h"

namespace engine {

struct Ray {
    Vec3 origin;
    Vec3 direction = FORWARD;  ///< Unit length.

    Vec3 pointAt(float distance) const { return origin + direction * distance; }
};

struct Plane {
    Vec3 normal = UP;  ///< Unit length.
    Vec3 point;

    /// Positive on the side that the normal points to.
    float distanceTo(Vec3 position) const { return glm::dot(position - point, normal); }
    Vec3 closestPoint(Vec3 position) const { return position - normal * distanceTo(position); }
    /// How far along the ray it meets the plane; nothing when it runs parallel or points away.
    std::optional<float> raycast(const Ray& ray) const;
};

/// An axis-aligned box.
struct Bounds {
    Vec3 center;
    Vec3 size;

    static Bounds between(Vec3 min, Vec3 max) { return {(min + max) * 0.5f, max - min}; }

    Vec3 extents() const { return size * 0.5f; }
    Vec3 min() const { return center - extents(); }
    Vec3 max() const { return center + extents(); }
    Vec3 closestPoint(Vec3 point) const { return glm::clamp(point, min(), max()); }
    bool contains(Vec3 point) const { return closestPoint(point) == point; }
    void encapsulate(Vec3 point);
    void encapsulate(const Bounds& other);
    /// The box around this one once it is moved by `matrix`.
    Bounds transformed(const Mat4& matrix) const;
};

struct Rect {
    Vec2 min;
    Vec2 size;

    Vec2 max() const { return min + size; }
    Vec2 center() const { return min + size * 0.5f; }
    bool contains(Vec2 point) const { return glm::clamp(point, min, max()) == point; }
    bool operator==(const Rect&) const = default;
};

}  // namespace engine
