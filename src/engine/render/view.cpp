/*
 * Builds the matrix from world to clip space and tests boxes against its six planes.
 */
#include "engine/render/view.h"

namespace engine {

Mat4 View::matrix() const {
    return projection * glm::translate(glm::mat4_cast(glm::conjugate(rotation)), -position);
}

bool View::sees(const Bounds& bounds) const {
    const Mat4 rows = glm::transpose(matrix());
    for (int axis = 0; axis < 3; ++axis) {
        // With w + x and w - x as planes, `reach` finds the box's furthest corner inwards; if even
        // that is negative, the whole box is outside.
        for (const Vec4& plane : {rows[3] + rows[axis], rows[3] - rows[axis]}) {
            const float reach = glm::dot(glm::abs(Vec3(plane)), bounds.extents());
            if (glm::dot(plane, Vec4(bounds.center, 1)) + reach < 0) return false;
        }
    }
    return true;
}

}  // namespace engine
