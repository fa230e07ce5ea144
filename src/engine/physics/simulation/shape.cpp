/*
 * Turns a solid into Bullet geometry, places it in the world and casts rays at it. The geometry is
 * built once, in the constructor, so a changed solid needs a new shape, and `matches` tells when.
 * `place` also stores the widened box that `min`, `max` and `raycast` go by, so it has to run
 * after a move and before these are used.
 */
#include "engine/physics/simulation/shape.h"

#include <btBulletCollisionCommon.h>

#include "engine/render/mesh_data.h"

namespace engine::sim {
namespace {

constexpr float MIN_SIZE = 0.002f;
constexpr float MESH_MARGIN = 0.01f;

std::unique_ptr<btTriangleMesh> makeTriangles(const Solid& solid) {
    if (solid.kind != Solid::Kind::Triangles) return nullptr;
    auto mesh = std::make_unique<btTriangleMesh>();
    for (const std::vector<uint32_t>& indices : solid.mesh->subMeshes) {
        const auto corner = [&](size_t i) { return toBullet(solid.mesh->positions.at(indices[i]) * solid.size); };
        // An incomplete triangle at the end is left out: 8 indices make 2 triangles.
        for (size_t i = 0; i + 2 < indices.size(); i += 3) mesh->addTriangle(corner(i), corner(i + 1), corner(i + 2));
    }
    return mesh;
}

std::unique_ptr<btCollisionShape> makeHull(const Solid& solid) {
    auto hull = std::make_unique<btConvexHullShape>();
    // False puts off computing the box, which `recalcLocalAabb` then does once for the finished
    // hull and its margin.
    for (Vec3 point : solid.mesh->positions) hull->addPoint(toBullet(point * solid.size), false);
    hull->optimizeConvexHull();
    hull->setMargin(MESH_MARGIN);
    hull->recalcLocalAabb();
    return hull;
}

std::unique_ptr<btCollisionShape> makeGeometry(const Solid& solid, btTriangleMesh* triangles) {
    // Flat or negative sizes still give a solid with some thickness. Hulls and triangles use the
    // size as it stands, so a negative one mirrors them.
    const Vec3 size = glm::max(glm::abs(solid.size), MIN_SIZE);
    switch (solid.kind) {
        case Solid::Kind::Box: return std::make_unique<btBoxShape>(toBullet(size / 2.0f));
        case Solid::Kind::Sphere: return std::make_unique<btSphereShape>(size.x / 2);
        case Solid::Kind::Capsule:
            // Bullet measures the height between the centers of the caps: a capsule 1 wide and 3
            // tall gets radius 0.5 and height 2.
            return std::make_unique<btCapsuleShape>(size.x / 2, std::max(size.y - size.x, MIN_SIZE));
        case Solid::Kind::Hull: return makeHull(solid);
        case Solid::Kind::Triangles: break;
    }
    if (triangles->getNumTriangles() == 0) return std::make_unique<btEmptyShape>();
    // The shape refers to the triangles without copying them, so `Shape` declares `triangles`
    // before `geometry`: made first, destroyed last.
    return std::make_unique<btBvhTriangleMeshShape>(triangles, false);
}

Bounds boundsAt(const btCollisionShape& geometry, const btTransform& transform) {
    btVector3 low, high;
    geometry.getAabb(transform, low, high);
    return Bounds::between(fromBullet(low), fromBullet(high));
}

}  // namespace

Shape::Shape(int id, const Solid& solid)
    : id(id), source(solid), triangles(makeTriangles(solid)), geometry(makeGeometry(solid, triangles.get())) {
    object.setCollisionShape(geometry.get());
}

bool Shape::matches(const Solid& solid) const {
    // The tolerance is relative to each axis: a size of 2 may differ by 0.0002, while a size of 0
    // must match exactly.
    return solid.kind == source.kind && solid.meshRevision == source.meshRevision &&
           glm::all(glm::lessThanEqual(glm::abs(solid.size - source.size), glm::abs(source.size) * 1e-4f));
}

Bounds Shape::boundsOnBody() const {
    return boundsAt(*geometry, toBullet(offset));
}

void Shape::place(const RigidPose& pose) {
    object.setWorldTransform(toBullet(pose));
    const Bounds bounds = boundsAt(*geometry, object.getWorldTransform());
    // Widening the box by Bullet's contact distance makes a pair count as near shortly before the
    // shapes meet.
    low = bounds.min() - gContactBreakingThreshold;
    high = bounds.max() + gContactBreakingThreshold;
}

std::optional<Shape::Hit> Shape::raycast(const Ray& ray, float maxDistance) {
    // Casting only the stretch near the shape keeps an endless ray as exact as a short one.
    const Vec3 toCenter = (low + high) / 2.0f - ray.origin;
    // Half the box's diagonal is the radius of a sphere around it. With a direction of length 1, a
    // center 10 ahead and a radius of 1, only the stretch from 9 to 11 is cast.
    const float radius = glm::distance(low, high) / 2;
    const float along = glm::dot(toCenter, ray.direction);
    const float start = std::max(along - radius, 0.0f);
    const float end = std::min(along + radius, maxDistance);
    // Gives up if the sphere lies behind the origin or past `maxDistance`, or if the ray's line
    // passes it by.
    if (start >= end || glm::distance(toCenter, ray.direction * along) > radius) return std::nullopt;

    const btTransform from = toBullet(RigidPose{ray.pointAt(start)});
    const btTransform to = toBullet(RigidPose{ray.pointAt(end)});
    btCollisionWorld::ClosestRayResultCallback result(from.getOrigin(), to.getOrigin());
    btCollisionWorld::rayTestSingle(from, to, &object, geometry.get(), object.getWorldTransform(), result);
    if (!result.hasHit()) return std::nullopt;
    // The fraction counts along the stretch, not the whole ray: 0.25 between 9 and 11 is a
    // distance of 9.5.
    return Hit{lerp(start, end, result.m_closestHitFraction), normalized(fromBullet(result.m_hitNormalWorld))};
}

}  // namespace engine::sim
