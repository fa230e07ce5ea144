#pragma once

#include <array>
#include <vector>

#include "engine/physics/simulation/solver.h"

namespace engine::sim {

/// How far something may move. Equal ends lock it.
struct Range {
    float low = -std::numeric_limits<float>::infinity();
    float high = std::numeric_limits<float>::infinity();
};

/// What every kind of joint comes down to: a frame on body `a`, kept within ranges of a frame on body `b`.
struct Link {
    Body* a = nullptr;
    Body* b = nullptr;
    RigidPose frameA;
    RigidPose frameB;
    std::array<Range, 3> travel;  ///< Along the axes of `frameB`.
    std::array<Range, 3> turn;    ///< Twist about x, and the swing of that axis about y and z.

    Spring drive;  ///< Turns `frameA` towards `driveRotation`, which is in `frameB`.
    Quat driveRotation;
    Vec3 driveVelocity;

    float motorSpeed = 0;  ///< About x.
    Range motorTorque{0, 0};

    struct {
        std::array<float, 3> travel{}, turn{}, drive{};
        float motor = 0;
    } impulses;
};

/// A rotation as the three angles that `Link::turn` limits.
Vec3 turnAngles(Quat rotation);
/// Adds the rows that hold a link for the coming `seconds`.
void addRows(Link& link, float seconds, std::vector<Row>& rows);
/// Adds the rows of a body's pin, whose target is `secondsAhead` of now.
void addPinRows(Body& body, Body& ground, float seconds, float secondsAhead, std::vector<Row>& rows);

}  // namespace engine::sim
