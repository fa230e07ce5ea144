/*
 * Finds contacts in two passes: a sweep along x marks the pairs whose boxes overlap and that the
 * filter lets through, then a Bullet algorithm computes the points of each marked pair. The
 * algorithms live in `pairs` while their pair stays near, and their manifolds carry points over to
 * the next search. Entries of `found` point into those manifolds, so they last only until the next
 * `search`, and their shapes must live as long.
 */
#include "engine/physics/simulation/contact_finder.h"

#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btManifoldResult.h>

namespace engine::sim {
namespace {

/// The pools spill over to the heap, so they can start far below their default of megabytes.
btDefaultCollisionConstructionInfo smallPools() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = 128;
    info.m_defaultMaxCollisionAlgorithmPoolSize = 128;
    return info;
}

// The wrapper only refers to the shape's geometry and transform, so it must not outlive the shape.
// The two -1 say that it is no part of a compound.
btCollisionObjectWrapper wrap(Shape& shape) {
    const btCollisionObject& object = shape.native();
    return {nullptr, object.getCollisionShape(), &object, object.getWorldTransform(), -1, -1};
}

bool boxesOverlap(const Shape& a, const Shape& b) {
    return glm::all(glm::lessThanEqual(a.min(), b.max())) && glm::all(glm::lessThanEqual(b.min(), a.max()));
}

}  // namespace

// The memory comes from the dispatcher, so destroying and freeing are separate steps. The
// dispatcher must still exist then, which is why it is declared before `pairs`.
void ContactFinder::AlgorithmDeleter::operator()(btCollisionAlgorithm* algorithm) const {
    algorithm->~btCollisionAlgorithm();
    dispatcher->freeCollisionAlgorithm(algorithm);
}

ContactFinder::ContactFinder() : configuration(smallPools()), dispatcher(&configuration) {
    dispatcher.setDispatcherFlags(0);  // The same contact distance for shapes of every size.
}

void ContactFinder::search(std::span<Shape* const> shapes, const Filter& canTouch) {
    markNearPairs(shapes, canTouch);
    // This comes before `collide`, since the shapes of an unmarked pair may be gone. Erasing an
    // entry also drops its algorithm and old points.
    std::erase_if(pairs, [](const auto& entry) { return !entry.second.isNear; });
    found.clear();
    for (auto& [ids, pair] : pairs) {
        collide(pair);
        pair.isNear = false;
    }
}

void ContactFinder::refresh() {
    for (const Contact& contact : found) {
        // Unlike Bullet's own refresh this drops no point, since no search follows to replace it.
        for (int i = 0; i < contact.points->getNumContacts(); ++i) {
            btManifoldPoint& point = contact.points->getContactPoint(i);
            point.m_positionWorldOnA = contact.first->native().getWorldTransform()(point.m_localPointA);
            point.m_positionWorldOnB = contact.second->native().getWorldTransform()(point.m_localPointB);
            // Positive for a gap and negative for an overlap, measured along the normal on the
            // second shape.
            point.setDistance((point.m_positionWorldOnA - point.m_positionWorldOnB).dot(point.m_normalWorldOnB));
        }
    }
}

void ContactFinder::markNearPairs(std::span<Shape* const> shapes, const Filter& canTouch) {
    leftToRight.assign(shapes.begin(), shapes.end());
    std::ranges::sort(leftToRight, {}, [](const Shape* shape) { return shape->min().x; });
    for (auto a = leftToRight.begin(); a != leftToRight.end(); ++a) {
        // Sorted by left edge, the first shape that starts beyond the right edge of `a` ends the
        // loop: if `a` spans 0 to 2 and others start at 1, 2 and 3, only the first two are looked
        // at.
        for (auto b = a + 1; b != leftToRight.end() && (*b)->min().x <= (*a)->max().x; ++b) {
            if (!boxesOverlap(**a, **b) || !canTouch(**a, **b)) continue;
            // The lower id goes first, so a pair keeps one key whichever shape is further left: 7
            // and 3 are stored under {3, 7}.
            const auto [first, second] = (*a)->id < (*b)->id ? std::pair(*a, *b) : std::pair(*b, *a);
            Pair& pair = pairs[{first->id, second->id}];
            pair.first = first;
            pair.second = second;
            pair.isNear = true;
        }
    }
}

void ContactFinder::collide(Pair& pair) {
    const btCollisionObjectWrapper first = wrap(*pair.first);
    const btCollisionObjectWrapper second = wrap(*pair.second);
    if (!pair.algorithm) {
        // Given no manifold to share, the algorithm makes its own, which lasts as long as the
        // pair.
        pair.algorithm = {dispatcher.findAlgorithm(&first, &second, nullptr, BT_CONTACT_POINT_ALGORITHMS),
                          {&dispatcher}};
    }
    btManifoldResult result(&first, &second);
    pair.algorithm->processCollision(&first, &second, btDispatcherInfo(), &result);

    // Bullet appends to this array, so the previous pair's manifolds have to go first.
    manifolds.resizeNoInitialize(0);
    pair.algorithm->getAllContactManifolds(manifolds);
    for (int i = 0; i < manifolds.size(); ++i) {
        if (manifolds[i]->getNumContacts() == 0) continue;
        // An algorithm may hold the two objects in reverse. Swapping the shapes to match keeps
        // local point A on `first`, as `refresh` relies on.
        const bool isSwapped = manifolds[i]->getBody0() != &pair.first->native();
        found.push_back({isSwapped ? pair.second : pair.first, isSwapped ? pair.first : pair.second, manifolds[i]});
    }
}

}  // namespace engine::sim
