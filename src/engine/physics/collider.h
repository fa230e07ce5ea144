#pragma once

#include "engine/math/geometry.h"
#include "engine/physics/rigid_pose.h"
#include "engine/physics/solid.h"
#include "engine/scene/component.h"

namespace engine {

class Mesh;
class Rigidbody;

/// A solid that bodies bump into and rays hit, sized in its object's space. It belongs to the nearest body on or above
/// its object. Without one it stands firm, and pushes bodies when its transform moves.
class Collider : public Component {
public:
    Vec3 center;
    bool isTrigger = false;  ///< Stops nothing, and only reports contacts.
    float friction = 0.6f;
    float bounciness = 0;  ///< 0..1; the bouncier of two colliders decides.

    /// The box around it in the world, enabled or not.
    Bounds bounds() const;
    /// Unset when it stands firm.
    Ref<Rigidbody> attachedBody() const;

    virtual Solid solid() const = 0;
    /// Where its solid is in the world.
    virtual RigidPose pose() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

    Vec3 absoluteScale() const;
};

///     - BoxCollider: {size: [40, 2, 40], center: [0, -1, 0]}
class BoxCollider : public Collider {
public:
    Vec3 size{1};

    Solid solid() const override;
};

class SphereCollider : public Collider {
public:
    float radius = 0.5f;

    Solid solid() const override;
};

class CapsuleCollider : public Collider {
public:
    float radius = 0.5f;
    float height = 2;  ///< From tip to tip.
    Vec3 axis = UP;

    Solid solid() const override;
    RigidPose pose() const override;
};

/// The triangles of a mesh; on a free body, or as a trigger, the convex hull around them.
class MeshCollider : public Collider {
public:
    Ref<Mesh> mesh;  ///< Unset, it follows the mesh that its object draws.

    Solid solid() const override;
};

}  // namespace engine
