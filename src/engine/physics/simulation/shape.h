#pragma once

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <BulletCollision/CollisionShapes/btTriangleMesh.h>

#include <memory>
#include <optional>

#include "engine/math/geometry.h"
#include "engine/physics/simulation/body.h"
#include "engine/physics/solid.h"

namespace engine::sim {

/// A solid carried by a body.
class Shape {
public:
    struct Hit {
        float distance = 0;
        Vec3 normal;
    };

    const int id;  ///< Never used twice; gives contacts their order.
    void* owner = nullptr;
    Body* body = nullptr;
    RigidPose offset;  ///< In the body's space.
    bool isTrigger = false;
    float friction = 0;
    float bounciness = 0;

    Shape(int id, const Solid& solid);

    /// Whether it was made from this solid, give or take rounding.
    bool matches(const Solid& solid) const;
    /// The box around it, in its body's space.
    Bounds boundsOnBody() const;

    void place(const RigidPose& pose);
    void followBody() { place(body->pose() * offset); }
    /// The corners of the box around it, as last placed.
    Vec3 min() const { return low; }
    Vec3 max() const { return high; }
    /// A ray that starts inside a convex shape misses it.
    std::optional<Hit> raycast(const Ray& ray, float maxDistance);

    btCollisionObject& native() { return object; }

private:
    Solid source;
    std::unique_ptr<btTriangleMesh> triangles;
    std::unique_ptr<btCollisionShape> geometry;
    btCollisionObject object;
    Vec3 low, high;
};

}  // namespace engine::sim
