/*
 * Intersects rays with planes, and grows and transforms axis-aligned boxes by way of their
 * corners.
 */
#include "engine/math/geometry.h"

namespace engine {

std::optional<float> Plane::raycast(const Ray& ray) const {
    const float approach = glm::dot(ray.direction, normal);
    if (std::abs(approach) < 1e-6f) return {};
    const float distance = -distanceTo(ray.origin) / approach;
    // An origin lying on the plane counts as no hit.
    if (distance > 0) return distance;
    return {};
}

void Bounds::encapsulate(Vec3 point) {
    *this = between(glm::min(min(), point), glm::max(max(), point));
}

void Bounds::encapsulate(const Bounds& other) {
    *this = between(glm::min(min(), other.min()), glm::max(max(), other.max()));
}

Bounds Bounds::transformed(const Mat4& matrix) const {
    Bounds result{transformPoint(matrix, center)};
    // Absolute values add up each axis's reach: a unit cube turned 45 degrees about y becomes
    // 1.414 wide in x and z.
    for (int axis = 0; axis < 3; ++axis) result.size += glm::abs(Vec3(matrix[axis]) * size[axis]);
    return result;
}

}  // namespace engine
