#pragma once

#include <limits>
#include <optional>

#include "engine/physics/collider.h"
#include "engine/physics/contact_listener.h"
#include "engine/physics/joints.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/layers.h"

/// Gravity and rays; this header also brings in every physics component. The first gravity, and the pairs of layers
/// that pass through each other, are in physics.yaml.
namespace engine {

inline constexpr float ENDLESS = std::numeric_limits<float>::infinity();

/// Shared by every level.
Vec3 gravity();
void setGravity(Vec3 acceleration);

struct RayHit {
    Ref<Collider> collider;
    Vec3 point;
    Vec3 normal;
    float distance = 0;
};

/// The nearest collider or trigger on the way, where its transform has it now. One that the ray starts inside does not
/// count. The direction may have any length; zero hits nothing.
std::optional<RayHit> raycast(Vec3 origin, Vec3 direction, float maxDistance = ENDLESS,
                              LayerMask mask = LayerMask::RAY_DEFAULT);
/// An endless ray in the xy plane that meets colliders at whatever depth they are. The hit's z is 0.
std::optional<RayHit> raycastFlat(Vec2 origin, Vec2 direction);

}  // namespace engine
