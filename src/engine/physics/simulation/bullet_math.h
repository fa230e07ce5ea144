#pragma once

#include <LinearMath/btTransform.h>

#include "engine/physics/rigid_pose.h"

/// The simulation proper: bodies, shapes and links that know nothing of the scene. Angles are radians here.
namespace engine::sim {

inline btVector3 toBullet(Vec3 vector) {
    return {vector.x, vector.y, vector.z};
}

inline btTransform toBullet(const RigidPose& pose) {
    const Quat& turn = pose.rotation;
    return btTransform(btQuaternion(turn.x, turn.y, turn.z, turn.w), toBullet(pose.position));
}

inline Vec3 fromBullet(const btVector3& vector) {
    return {vector.x(), vector.y(), vector.z()};
}

}  // namespace engine::sim
