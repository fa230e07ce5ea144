#pragma once

#include <optional>

#include "engine/physics/spring.h"
#include "engine/scene/component.h"

namespace engine {

struct Writer;

enum class ForceMode {
    Force = 0,  ///< Acts for one physics step, as does `Acceleration`, which ignores the mass.
    Impulse = 1,
    VelocityChange = 2,
    Acceleration = 5,
};

/// Some of the world's axes. Written as their letters: `xz`.
struct Axes {
    bool x = false, y = false, z = false;

    static const Axes ALL;

    bool operator==(const Axes&) const = default;
    void read(const Node& node, const Reader&);
    Node write(const Writer&) const;
};

inline constexpr Axes Axes::ALL{true, true, true};

/// Lets physics move its object, with the colliders on it and below it. Any field may be changed at any time. Moving
/// the transform puts a free body there at once, and sweeps a kinematic one there, pushing what is in the way.
///
///     - Rigidbody: {mass: 2, freezePosition: z, freezeRotation: xy}
class Rigidbody : public Component {
public:
    float mass = 1;
    float drag = 0;  ///< The rate at which it loses speed, per second.
    float angularDrag = 0.05f;
    bool useGravity = true;
    bool isKinematic = false;  ///< Goes only where it is put, and nothing stops it.
    bool detectCollisions = true;
    Axes freezePosition;
    Axes freezeRotation;
    Vec3 velocity;
    Vec3 angularVelocity;  ///< Radians per second about the world's axes.

    Vec3 position() const;
    /// Jumps there without pushing anything, and calls off a pending `movePosition`.
    void setPosition(Vec3 position);
    /// Goes there in the next physics step.
    void movePosition(Vec3 position);
    /// Where a pending `movePosition` will take it, or else its position. Add a drag's movement to this, or the frames
    /// between two physics steps undo each other.
    Vec3 destination() const { return pendingMove.value_or(position()); }

    /// In world axes. A kinematic body ignores forces.
    void addForce(Vec3 force, ForceMode mode = ForceMode::Force);
    void addForceAtPosition(Vec3 force, Vec3 point, ForceMode mode = ForceMode::Force);

protected:
    void OnEnable() override;
    void OnDisable() override;

    Pin pin;
    bool isHeld = false;          ///< In the last step it was jointed to a kinematic body.
    const void* group = nullptr;  ///< Bodies that share a group pass through each other.

private:
    friend class BodyState;

    /// The impulse that it came to.
    Vec3 push(Vec3 force, ForceMode mode);
    bool accepts(Vec3 value) const;

    class BodyState* state = nullptr;
    std::optional<Vec3> pendingMove;
    bool hasJumped = false;
    Vec3 offCenterImpulse;
    Vec3 impulseMoment;  ///< Of `offCenterImpulse`, about the world's origin.
};

}  // namespace engine
