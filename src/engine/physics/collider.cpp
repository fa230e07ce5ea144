/*
 * Describes each kind of collider to the physics world as a Solid, with its scale worked in, and a
 * pose that places it. bounds combines the two, so it follows whatever a subclass returns from
 * them. Colliders are registered with the world only while enabled.
 */
#include "engine/physics/collider.h"

#include "engine/physics/world/physics_world.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace engine {

COMPONENT(Collider, Component, FIELDS(center, isTrigger, friction, bounciness));
COMPONENT(BoxCollider, Collider, FIELDS(size));
COMPONENT(SphereCollider, Collider, FIELDS(radius));
COMPONENT(CapsuleCollider, Collider, FIELDS(radius, height, axis));
COMPONENT(MeshCollider, Collider, FIELDS(mesh));

namespace {

float largest(Vec3 vector) {
    return std::max({vector.x, vector.y, vector.z});
}

}  // namespace

Bounds Collider::bounds() const {
    const Solid form = solid();
    const RigidPose place = pose();
    if (form.kind == Solid::Kind::Sphere || form.kind == Solid::Kind::Capsule) {
        // size.x is the width and size.y the height from tip to tip. A capsule 1 wide and 2 high
        // has 1 of straight length: standing, its box is 1, 2, 1. A sphere has none.
        const float straightLength = std::max(form.size.y - form.size.x, 0.0f);
        return {place.position, glm::abs(place.rotation * UP) * straightLength + form.size.x};
    }
    const Bounds unscaled = form.mesh ? form.mesh->bounds() : Bounds{{}, Vec3(1)};
    return unscaled.transformed(composeMatrix(place.position, place.rotation, form.size));
}

Ref<Rigidbody> Collider::attachedBody() const {
    // The search starts at the collider's own object and passes over disabled bodies.
    for (Ref<Transform> above = transform(); above; above = above->parent()) {
        if (Ref<Rigidbody> body = above->get<Rigidbody>(); body && body->enabled()) return body;
    }
    return {};
}

RigidPose Collider::pose() const {
    return {transform().transformPoint(center), transform().rotation()};
}

void Collider::OnEnable() {
    service<PhysicsWorld>().add(*this);
}

void Collider::OnDisable() {
    service<PhysicsWorld>().remove(*this);
}

Vec3 Collider::absoluteScale() const {
    return glm::abs(transform().worldScale());
}

Solid BoxCollider::solid() const {
    return {Solid::Kind::Box, glm::abs(size) * absoluteScale()};
}

Solid SphereCollider::solid() const {
    // The largest axis decides, so it stays round: radius 0.5 under scale 1, 3, 2 is 3 across.
    return {Solid::Kind::Sphere, Vec3(2 * std::abs(radius) * largest(absoluteScale()))};
}

Solid CapsuleCollider::solid() const {
    const Quat turn = fromToRotation(UP, axis);
    // How much the scale stretches a direction of the capsule's own frame. With axis UP and scale
    // 1, 2, 3, the defaults give a width of 3 and a height of 4.
    const auto scaleAlong = [&](Vec3 direction) { return glm::length(turn * direction * absoluteScale()); };
    const float width = 2 * std::abs(radius) * std::max(scaleAlong(RIGHT), scaleAlong(FORWARD));
    return {Solid::Kind::Capsule, {width, std::abs(height) * scaleAlong(UP), width}};
}

RigidPose CapsuleCollider::pose() const {
    // The solid stands along UP, so the pose must add the same turn that solid measures with.
    return Collider::pose() * RigidPose{{}, fromToRotation(UP, axis)};
}

Solid MeshCollider::solid() const {
    const Ref<MeshRenderer> renderer = get<MeshRenderer>();
    const Mesh* source = mesh || !renderer ? mesh.pointer() : renderer->mesh.pointer();
    if (!source || source->positions.empty()) return {};
    const Ref<Rigidbody> body = attachedBody();
    // A kinematic body keeps the exact triangles, as does a collider without a body.
    const bool isConvex = isTrigger || (body && !body->isKinematic);
    return {isConvex ? Solid::Kind::Hull : Solid::Kind::Triangles, transform().worldScale(), source,
            source->revision()};
}

}  // namespace engine
