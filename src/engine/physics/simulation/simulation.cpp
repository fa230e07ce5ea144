/*
 * Advances the listed bodies by one step, cut into equal slices. A slice brings the contacts up to
 * date, gathers pins and links into rows, lets the solver change velocities, and then moves the
 * bodies and their shapes. Rows are rebuilt for each slice, while touched pairs pile up until the
 * next step.
 */
#include "engine/physics/simulation/simulation.h"

namespace engine::sim {
namespace {

/// Short solves with few iterations hold joints much better than one long solve with many.
constexpr int SUBSTEPS = 6;
/// Within a step, contacts are searched for again once something has moved this far.
constexpr float SEARCH_DISTANCE = 0.1f;

}  // namespace

void Simulation::step(float seconds) {
    touched.clear();
    const float slice = seconds / SUBSTEPS;
    for (Shape* shape : shapes) shape->followBody();
    float travelled = SEARCH_DISTANCE;
    for (int i = 0; i < SUBSTEPS; ++i) {
        // `travelled` starts at the limit, so the first slice searches. If the fastest body covers
        // 0.04 per slice, it then reads 0.04, 0.08 and 0.12, and the fourth slice searches again.
        if (travelled >= SEARCH_DISTANCE) {
            search();
            travelled = 0;
        } else {
            finder.refresh();
        }
        solve(slice, seconds - slice * static_cast<float>(i));
        travelled += move(slice);
    }
}

void Simulation::search() {
    finder.search(shapes, canTouch);
    for (const auto& contact : finder.contacts()) touched.emplace_back(contact.first, contact.second);
}

void Simulation::solve(float seconds, float secondsLeft) {
    rows.clear();
    for (Body* body : bodies) {
        if (!body->isDynamic()) continue;
        body->accelerate(seconds);
        addPinRows(*body, ground, seconds, secondsLeft, rows);
    }
    for (Link* link : links) {
        if (link->a->isDynamic() || link->b->isDynamic()) addRows(*link, seconds, rows);
    }
    solver.solve(rows, finder.contacts(), seconds);
}

float Simulation::move(float seconds) {
    float topSpeed = 0;
    for (Body* body : bodies) {
        if (!body->isMoving()) continue;
        body->move(seconds);
        topSpeed = std::max(topSpeed, glm::length(body->velocity()));
    }
    for (Shape* shape : shapes) {
        if (shape->body->isMoving()) shape->followBody();
    }
    return topSpeed * seconds;
}

}  // namespace engine::sim
