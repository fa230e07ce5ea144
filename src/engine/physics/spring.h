#pragma once

#include <limits>

#include "engine/physics/rigid_pose.h"

namespace engine {

/// A damped spring that is stable however stiff. For a turning spring, read torque for force and radians for units.
struct Spring {
    float stiffness = 0;  ///< Force per unit of distance.
    float damping = 0;    ///< Force per unit of speed.
    float maxForce = std::numeric_limits<float>::max();

    bool isSlack() const {
        return !(stiffness >= 0 && damping >= 0 && maxForce > 0 && std::isnormal(stiffness + damping));
    }
};

/// Draws a body towards a moving pose in the world.
struct Pin {
    RigidPose target;  ///< Where the body should be at the end of the coming step.
    Vec3 velocity;
    Vec3 angularVelocity;
    Spring linear;
    Spring angular;
};

}  // namespace engine
