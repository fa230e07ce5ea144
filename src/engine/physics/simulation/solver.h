#pragma once

#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>

#include <span>
#include <vector>

#include "engine/physics/simulation/contact_finder.h"

namespace engine::sim {

/// Asks that one measure of how body `a` moves against body `b` takes a given speed.
struct Row {
    Body* a = nullptr;
    Body* b = nullptr;
    Vec3 linear;
    Vec3 angularA;
    Vec3 angularB;
    float speed = 0;
    float softness = 0;  ///< Speed given up per unit of impulse.
    float give = 0;      ///< More softness, as a share of what an impulse would do to the bodies alone.
    float minImpulse = -SIMD_INFINITY;
    float maxImpulse = SIMD_INFINITY;
    float* impulse = nullptr;  ///< The last answer, from which the next search starts.
};

/// Bullet's solver, with soft rows and with joints and friction that start from their last answer. Without that, a
/// chain of limbs needs many times the iterations not to stretch, and a heap of them creeps.
class Solver : private btSequentialImpulseConstraintSolver {
public:
    /// Changes the bodies' velocities so that the rows and the contacts hold over the coming `seconds`.
    void solve(std::span<const Row> rows, std::span<const ContactFinder::Contact> contacts, float seconds);

private:
    void convertJoints(btTypedConstraint**, int, const btContactSolverInfo& info) override;
    void convertRow(const Row& row, btSolverConstraint& native, const btContactSolverInfo& info);
    void resumeFriction();
    void startFrom(btSolverConstraint& native, float impulse);

    std::span<const Row> rows;
    std::vector<btPersistentManifold*> manifolds;
};

}  // namespace engine::sim
