#pragma once

#include <BulletCollision/BroadphaseCollision/btCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>
#include <BulletCollision/CollisionDispatch/btDefaultCollisionConfiguration.h>

#include <functional>
#include <map>
#include <span>
#include <vector>

#include "engine/physics/simulation/shape.h"

namespace engine::sim {

/// Finds which shapes touch, and remembers their contact points from one search to the next. Everything comes in the
/// order of the shapes' ids, so that a run never depends on where things lie in memory.
class ContactFinder {
public:
    using Filter = std::function<bool(const Shape&, const Shape&)>;

    struct Contact {
        Shape* first;
        Shape* second;
        btPersistentManifold* points;
    };

    ContactFinder();

    /// Searches among the pairs that `canTouch` lets through.
    void search(std::span<Shape* const> shapes, const Filter& canTouch);
    /// Moves the known points along with their shapes, which is far cheaper than a search.
    void refresh();
    const std::vector<Contact>& contacts() const { return found; }

private:
    struct AlgorithmDeleter {
        btCollisionDispatcher* dispatcher;
        void operator()(btCollisionAlgorithm* algorithm) const;
    };
    struct Pair {
        Shape* first = nullptr;
        Shape* second = nullptr;
        std::unique_ptr<btCollisionAlgorithm, AlgorithmDeleter> algorithm;
        bool isNear = false;
    };

    void markNearPairs(std::span<Shape* const> shapes, const Filter& canTouch);
    void collide(Pair& pair);

    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher;
    std::map<std::pair<int, int>, Pair> pairs;
    std::vector<Shape*> leftToRight;
    btManifoldArray manifolds;
    std::vector<Contact> found;
};

}  // namespace engine::sim
