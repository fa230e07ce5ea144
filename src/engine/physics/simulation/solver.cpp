/*
 * Feeds rows and contacts to Bullet's sequential impulse solver in place of its own joints.
 * Contacts without a trigger are prepared and handed over as manifolds, and Bullet's setup calls
 * back into `convertJoints`, which turns the borrowed rows into native constraints. Friction is
 * then given its last impulses, the iterations run, and the rows' impulses are saved through their
 * pointers before Bullet writes the new velocities to the bodies. The order matters, since each
 * stage works on pools that the one before it filled.
 */
#include "engine/physics/simulation/solver.h"

namespace engine::sim {
namespace {

constexpr int ITERATIONS = 4;

btContactSolverInfo settingsFor(float seconds) {
    btContactSolverInfo info;
    info.m_timeStep = seconds;
    info.m_numIterations = ITERATIONS;
    // Two friction directions give each contact the pair of rows that `resumeFriction` walks
    // through. They depend on the normal and not on the sliding velocity, so last step's impulses
    // still fit them.
    info.m_solverMode = SOLVER_USE_WARMSTARTING | SOLVER_USE_2_FRICTION_DIRECTIONS |
                        SOLVER_DISABLE_VELOCITY_DEPENDENT_FRICTION_DIRECTION;
    info.m_warmstartingFactor = 1;
    info.m_splitImpulsePenetrationThreshold = -0.01f;  // Deeper overlap is undone without throwing the bodies apart.
    info.m_erp2 = 0.1f;
    info.m_restitutionVelocityThreshold = 2;
    return info;
}

/// Overlap beyond this is undone no faster, so that things which start inside each other part gently.
constexpr float MAX_FELT_DEPTH = 0.15f;
/// Overlap that is left alone, so that resting contacts last.
constexpr float SLOP = 0.005f;

void prepare(const ContactFinder::Contact& contact) {
    contact.points->setBodies(&contact.first->body->native(), &contact.second->body->native());
    for (int i = 0; i < contact.points->getNumContacts(); ++i) {
        btManifoldPoint& point = contact.points->getContactPoint(i);
        point.m_combinedFriction = std::sqrt(contact.first->friction * contact.second->friction);
        point.m_combinedRestitution = std::max(contact.first->bounciness, contact.second->bounciness);
        // A distance of -0.003 becomes 0.002, which counts as a gap and is not pushed apart;
        // -0.105 becomes -0.1, and -0.5 is cut to -0.15.
        point.setDistance(std::max(point.getDistance() + SLOP, -MAX_FELT_DEPTH));
    }
}

bool pushes(const ContactFinder::Contact& contact) {
    return !contact.first->isTrigger && !contact.second->isTrigger;
}

}  // namespace

void Solver::solve(std::span<const Row> newRows, std::span<const ContactFinder::Contact> contacts, float seconds) {
    rows = newRows;
    manifolds.clear();
    for (const auto& contact : contacts) {
        if (!pushes(contact)) continue;
        prepare(contact);
        manifolds.push_back(contact.points);
    }
    if (rows.empty() && manifolds.empty()) return;

    // Bodies join as rows and contacts name them.
    const btContactSolverInfo info = settingsFor(seconds);
    const int count = static_cast<int>(manifolds.size());
    solveGroupCacheFriendlySetup(nullptr, 0, manifolds.data(), count, nullptr, 0, info, nullptr);
    resumeFriction();
    solveGroupCacheFriendlyIterations(nullptr, 0, manifolds.data(), count, nullptr, 0, info, nullptr);
    // `convertJoints` put row i into slot i, so walking both in step pairs each answer with its
    // row.
    for (int i = 0; const Row& row : rows) *row.impulse = m_tmpSolverNonContactConstraintPool[i++].m_appliedImpulse;
    // Bullet's finish looks for a `btTypedConstraint` behind every entry left in this pool, and
    // rows have none.
    m_tmpSolverNonContactConstraintPool.resizeNoInitialize(0);
    solveGroupCacheFriendlyFinish(nullptr, 0, info);

    // Undoes the swap in `prepare`, which had the manifolds name the carrying bodies instead of
    // the shapes' own objects.
    for (const auto& contact : contacts) contact.points->setBodies(&contact.first->native(), &contact.second->native());
}

void Solver::convertJoints(btTypedConstraint**, int, const btContactSolverInfo& info) {
    m_tmpSolverNonContactConstraintPool.resizeNoInitialize(static_cast<int>(rows.size()));
    for (int i = 0; const Row& row : rows) convertRow(row, m_tmpSolverNonContactConstraintPool[i++], info);
}

void Solver::convertRow(const Row& row, btSolverConstraint& native, const btContactSolverInfo& info) {
    btRigidBody& a = row.a->native();
    btRigidBody& b = row.b->native();
    native.m_solverBodyIdA = getOrInitSolverBody(a, info.m_timeStep);
    native.m_solverBodyIdB = getOrInitSolverBody(b, info.m_timeStep);
    // The pool is resized without initialising it, and Bullet leaves a row out once the iteration
    // number reaches this count, so a leftover value would switch rows off at random.
    native.m_overrideNumSolverIterations = info.m_numIterations;

    const btVector3 linear = toBullet(row.linear);
    const btVector3 turnA = toBullet(row.angularA);
    // Negated because a row measures `a` against `b`, while Bullet adds up both bodies' shares.
    const btVector3 turnB = toBullet(-row.angularB);
    native.m_contactNormal1 = linear;
    native.m_contactNormal2 = -linear;
    native.m_relpos1CrossNormal = turnA;
    native.m_relpos2CrossNormal = turnB;
    native.m_angularComponentA = a.getInvInertiaTensorWorld() * (turnA * a.getAngularFactor()) * a.getAngularFactor();
    native.m_angularComponentB = b.getInvInertiaTensorWorld() * (turnB * b.getAngularFactor()) * b.getAngularFactor();

    const btVector3 inverseMass = a.getLinearFactor() * a.getInvMass() + b.getLinearFactor() * b.getInvMass();
    const float response = linear.dot(linear * inverseMass) + turnA.dot(native.m_angularComponentA) +
                           turnB.dot(native.m_angularComponentB);
    // `response` is the speed gained per unit of impulse. Two bodies of mass 4 pushed along a line
    // give 0.25 + 0.25 = 0.5, so gaining a speed of 1 takes an impulse of 2. With `give` 1 the
    // softness is also 0.5, the impulse settles at 1 / (0.5 + 0.5) = 1, and only half the speed is
    // reached.
    const float softness = row.softness + row.give * response;
    const float speed = linear.dot(a.getLinearVelocity() - b.getLinearVelocity()) + turnA.dot(a.getAngularVelocity()) +
                        turnB.dot(b.getAngularVelocity());
    // When neither body can yield along the row, as with two immovable ones, the division would
    // blow up; a zero inverse makes the row do nothing.
    const bool canMove = response > 1e-8f;
    native.m_jacDiagABInv = canMove ? 1 / (response + softness) : 0;
    native.m_rhs = (row.speed - speed) * native.m_jacDiagABInv;
    native.m_cfm = softness * native.m_jacDiagABInv;
    native.m_lowerLimit = row.minImpulse;
    native.m_upperLimit = row.maxImpulse;
    // The limits may have changed since the impulse was stored, and a stored value that is not
    // finite must not reach the bodies.
    startFrom(native, canMove && std::isfinite(*row.impulse) ? clamp(*row.impulse, row.minImpulse, row.maxImpulse) : 0);
}

void Solver::resumeFriction() {
    for (int i = 0; i < m_tmpSolverContactConstraintPool.size(); ++i) {
        const btSolverConstraint& contact = m_tmpSolverContactConstraintPool[i];
        const auto& point = *static_cast<const btManifoldPoint*>(contact.m_originalContactPoint);
        // Friction may not exceed its share of the normal impulse that the contact starts with.
        // With friction 0.5 and a normal impulse of 4, a last value of 3 starts as 2.
        const float most = point.m_combinedFriction * contact.m_appliedImpulse;
        for (int index = contact.m_frictionIndex;
             float last : {point.m_appliedImpulseLateral1, point.m_appliedImpulseLateral2}) {
            btSolverConstraint& friction = m_tmpSolverContactFrictionConstraintPool[index++];
            // A row that already carries an impulse has had it applied to its bodies, and must not
            // get it twice.
            if (friction.m_appliedImpulse == 0) startFrom(friction, clamp(last, -most, most));
        }
    }
}

void Solver::startFrom(btSolverConstraint& native, float impulse) {
    btSolverBody& a = m_tmpSolverBodyPool[native.m_solverBodyIdA];
    btSolverBody& b = m_tmpSolverBodyPool[native.m_solverBodyIdB];
    // The iterations apply only changes to this total, so the bodies have to feel the starting
    // impulse here as well.
    native.m_appliedImpulse = impulse;
    a.internalApplyImpulse(native.m_contactNormal1 * a.internalGetInvMass(), native.m_angularComponentA, impulse);
    b.internalApplyImpulse(native.m_contactNormal2 * b.internalGetInvMass(), native.m_angularComponentB, impulse);
}

}  // namespace engine::sim
