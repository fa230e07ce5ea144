#pragma once

#include "engine/scene/transform.h"

namespace engine {

/// A position and a rotation, without scale.
struct RigidPose {
    Vec3 position;
    Quat rotation;

    Vec3 operator*(Vec3 point) const { return position + rotation * point; }
    RigidPose operator*(const RigidPose& inner) const { return {*this * inner.position, rotation * inner.rotation}; }
    bool operator==(const RigidPose&) const = default;

    RigidPose inverse() const {
        const Quat back = glm::conjugate(rotation);
        return {back * -position, back};
    }
};

/// In the world.
inline RigidPose poseOf(const Transform& transform) {
    return {transform.position(), transform.rotation()};
}

inline RigidPose blend(const RigidPose& from, const RigidPose& to, float t) {
    return {lerp(from.position, to.position, t), nlerp(from.rotation, to.rotation, t)};
}

/// The shortest turn between two rotations as a world axis whose length is the angle in radians.
inline Vec3 turnBetween(Quat from, Quat to) {
    const Quat turn = to * glm::conjugate(from);
    const Vec3 axis = Vec3(turn.x, turn.y, turn.z) * signOf(turn.w);
    const float sine = glm::length(axis);
    return sine < 0.02f ? axis * 2.0f : axis * (2 * std::atan2(sine, std::abs(turn.w)) / sine);
}

}  // namespace engine
