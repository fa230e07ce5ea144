/*
 * Gives access to the world's gravity and casts rays at its colliders. Both kinds of raycast share
 * nearestHit and differ in the ray they offer each collider.
 */
#include "engine/physics/physics.h"

#include "engine/core/log.h"
#include "engine/physics/world/physics_world.h"
#include "engine/scene/object.h"

namespace engine {
namespace {

/// `rayAt` gives the ray to try on a collider.
template <class RayAt>
std::optional<RayHit> nearestHit(float maxDistance, LayerMask mask, RayAt rayAt) {
    std::optional<RayHit> nearest;
    for (const auto& state : service<PhysicsWorld>().colliders()) {
        if (!mask.contains(state->collider.object().layer) || !state->refresh()) continue;
        const Ray ray = rayAt(*state);
        if (ray.direction == Vec3() || !isFinite(ray.origin) || !isFinite(ray.direction)) break;
        state->shape->place(state->pose);
        if (const auto hit = state->shape->raycast(ray, maxDistance)) {
            nearest = RayHit{state->collider, ray.pointAt(hit->distance), hit->normal, hit->distance};
            // Shortens the ray for the colliders still to come, so a later hit replaces this one
            // only from within its distance. After a hit at 8, the next cast reaches no further
            // than 8.
            maxDistance = hit->distance;
        }
    }
    return nearest;
}

}  // namespace

Vec3 gravity() {
    return service<PhysicsWorld>().gravity;
}

void setGravity(Vec3 acceleration) {
    if (!isFinite(acceleration)) return logError("Gravity must be finite");
    service<PhysicsWorld>().gravity = acceleration;
}

std::optional<RayHit> raycast(Vec3 origin, Vec3 direction, float maxDistance, LayerMask mask) {
    // Written this way round to turn away NaN as well.
    if (!(maxDistance > 0)) return std::nullopt;
    return nearestHit(maxDistance, mask,
                      [ray = Ray{origin, normalized(direction)}](const ColliderState&) { return ray; });
}

std::optional<RayHit> raycastFlat(Vec2 origin, Vec2 direction) {
    auto hit = nearestHit(ENDLESS, LayerMask::RAY_DEFAULT, [&](const ColliderState& state) {
        // The ray runs at the depth of each collider's own centre, so depth plays no part. With no
        // z in the direction, distances still compare between colliders.
        return Ray{Vec3(origin, state.collider.bounds().center.z), Vec3(normalized(direction), 0)};
    });
    if (hit) hit->point.z = 0;
    return hit;
}

}  // namespace engine
