/*
 * Holds one state for each registered component and drives them all from the physics phase.
 * Components are added and removed by reference, and the states live until that removal.
 */
#pragma once

#include "engine/physics/simulation/simulation.h"
#include "engine/physics/world/contact_reporter.h"
#include "engine/physics/world/joint_state.h"
#include "engine/physics/world/sanitize.h"
#include "engine/scene/layers.h"
#include "engine/scene/run.h"

namespace engine {

/// Steps the enabled bodies, colliders and joints. Each step reads them afresh, so nothing has to tell it of a change.
class PhysicsWorld : public Service {
public:
    Vec3 gravity;

    PhysicsWorld();

    void add(Rigidbody& rigidbody);
    void add(Collider& collider);
    void add(Joint& joint);
    void remove(const Rigidbody& rigidbody);
    void remove(const Collider& collider);
    void remove(const Joint& joint);
    const std::vector<std::unique_ptr<ColliderState>>& colliders() const { return colliderStates; }

    void OnPhase(Phase phase) override;

private:
    bool canTouch(const ColliderState& a, const ColliderState& b) const;
    void readScene();
    void writeScene();

    // Indexed by layer: the layers it passes through. Kept symmetric, so either collider's layer
    // may be looked up.
    std::array<LayerMask, LAYER_COUNT> ignoredLayers{};
    // Held by pointer because rigidbodies, shapes and links keep addresses of states, which must
    // survive growth of these lists.
    std::vector<std::unique_ptr<BodyState>> bodyStates;
    std::vector<std::unique_ptr<ColliderState>> colliderStates;
    std::vector<std::unique_ptr<JointState>> jointStates;
    sim::Simulation simulation;
    ContactReporter reporter;
    // Shared by colliders and their shapes, so no two of them get the same id.
    int lastId = 0;
    int stepNumber = 0;
};

}  // namespace engine
