/*
 * Runs the physics phase: the scene is read into the simulation, stepped, written back, and only
 * then are touches reported to listeners. Reading goes from transforms to colliders, then joints,
 * then body fields, since the later stages use what the earlier ones gathered. The simulation's
 * lists are refilled with pointers into the states held here.
 */
#include "engine/physics/world/physics_world.h"

#include "engine/assets/registration.h"

namespace engine {
namespace {

struct PhysicsSettings {
    struct Exemption {
        LayerMask layers;
        LayerMask passThrough;
    };
    Vec3 gravity;
    List<Exemption> exemptions;
};

RECORD(PhysicsSettings::Exemption, FIELDS(layers, passThrough));
RECORD(PhysicsSettings, FIELDS(gravity, exemptions));

int depthOf(const Transform& transform) {
    return transform.parent() ? depthOf(*transform.parent()) + 1 : 0;
}

}  // namespace

PhysicsWorld::PhysicsWorld() {
    PhysicsSettings settings;
    readValue(settings, loadYaml("physics"));
    gravity = settings.gravity;
    for (const auto& [layers, passThrough] : settings.exemptions) {
        for (int layer = 0; layer < LAYER_COUNT; ++layer) {
            if (layers.contains(layer)) ignoredLayers[layer].bits |= passThrough.bits;
            // Entered both ways, since `canTouch` looks up only the first collider's layer.
            // Exempting layer 3 from layer 5 sets bit 5 for layer 3 and bit 3 for layer 5.
            if (passThrough.contains(layer)) ignoredLayers[layer].bits |= layers.bits;
        }
    }
    simulation.canTouch = [this](const sim::Shape& a, const sim::Shape& b) {
        return canTouch(ColliderState::of(a), ColliderState::of(b));
    };
}

void PhysicsWorld::add(Rigidbody& rigidbody) {
    bodyStates.push_back(std::make_unique<BodyState>(rigidbody));
}

void PhysicsWorld::add(Collider& collider) {
    colliderStates.push_back(std::make_unique<ColliderState>(collider, lastId));
}

void PhysicsWorld::add(Joint& joint) {
    jointStates.push_back(std::make_unique<JointState>(joint));
}

void PhysicsWorld::remove(const Rigidbody& rigidbody) {
    std::erase_if(bodyStates, [&](const auto& state) { return &state->rigidbody == &rigidbody; });
}

void PhysicsWorld::remove(const Collider& collider) {
    std::erase_if(colliderStates, [&](const auto& state) { return &state->collider == &collider; });
}

void PhysicsWorld::remove(const Joint& joint) {
    std::erase_if(jointStates, [&](const auto& state) { return &state->joint == &joint; });
}

void PhysicsWorld::OnPhase(Phase phase) {
    if (phase != Phase::Physics) return;
    // Counts steps without bodies too, so that colliders notice the gap and do not sweep from an
    // old pose.
    ++stepNumber;
    if (!bodyStates.empty()) {
        readScene();
        simulation.step(Time::FIXED_DELTA);
        writeScene();
        // Touches point at shapes that a listener may cause to be removed, so all are noted before
        // the first call goes out.
        for (const auto& [a, b] : simulation.touches()) reporter.note(ColliderState::of(*a), ColliderState::of(*b));
    }
    // Runs even when no bodies are left, so that contacts from the step before still get their
    // exit calls.
    reporter.report();
}

bool PhysicsWorld::canTouch(const ColliderState& a, const ColliderState& b) const {
    // Also true of two colliders without a `Rigidbody`, whose carriers are both null.
    if (a.carrier == b.carrier) return false;
    const bool isTrigger = a.collider.isTrigger || b.collider.isTrigger;
    // A pair with no dynamic body has nothing to push, but a trigger still wants to know of it.
    if (!isTrigger && !a.shape->body->isDynamic() && !b.shape->body->isDynamic()) return false;
    if (!isTrigger && a.carrier && b.carrier && a.carrier->passesThrough(*b.carrier)) return false;
    return !ignoredLayers[static_cast<unsigned>(a.collider.object().layer) % LAYER_COUNT].contains(
        b.collider.object().layer);
}

void PhysicsWorld::readScene() {
    simulation.bodies.clear();
    simulation.shapes.clear();
    simulation.links.clear();
    for (const auto& state : bodyStates) state->readTransform();
    for (const auto& state : colliderStates) {
        if (!state->refresh()) continue;
        state->attach(stepNumber);
        simulation.shapes.push_back(state->shape.get());
        // Decided after `attach`, which is what sets the own body in motion. One at rest needs no
        // moving, though its shape still takes part.
        if (!state->carrier && state->ownBody.isMoving()) simulation.bodies.push_back(&state->ownBody);
    }
    for (const auto& state : jointStates) {
        if (state->refresh(simulation.ground)) simulation.links.push_back(&state->link);
    }
    for (const auto& state : bodyStates) {
        // Comes after the joints, whose anchors change the inertia and which may have made the
        // body jump.
        state->readFields(gravity);
        simulation.bodies.push_back(&state->body);
    }
}

void PhysicsWorld::writeScene() {
    std::vector<std::pair<int, size_t>> parentsFirst;
    for (size_t i = 0; i < bodyStates.size(); ++i)
        parentsFirst.emplace_back(depthOf(bodyStates[i]->rigidbody.transform()), i);
    // Placing a parent carries its children along, so a child written earlier would be shifted off
    // its simulated pose.
    std::ranges::sort(parentsFirst);
    for (const auto& [depth, index] : parentsFirst) bodyStates[index]->writeBack();
    for (const auto& state : bodyStates) state->noteTransform();
}

}  // namespace engine
