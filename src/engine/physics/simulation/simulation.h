#pragma once

#include "engine/physics/simulation/link.h"

namespace engine::sim {

/// Moves whatever is listed in it. The lists own nothing, and may be quite different at every step.
class Simulation {
public:
    std::vector<Body*> bodies;
    std::vector<Shape*> shapes;
    std::vector<Link*> links;
    ContactFinder::Filter canTouch;
    Body ground;  ///< The world itself, to link things to.

    void step(float seconds);
    /// The pairs that touched at some time in the last step, some of them more than once.
    const std::vector<std::pair<Shape*, Shape*>>& touches() const { return touched; }

private:
    void search();
    void solve(float seconds, float secondsLeft);
    /// Returns how far the fastest body went.
    float move(float seconds);

    ContactFinder finder;
    Solver solver;
    std::vector<Row> rows;
    std::vector<std::pair<Shape*, Shape*>> touched;
};

}  // namespace engine::sim
