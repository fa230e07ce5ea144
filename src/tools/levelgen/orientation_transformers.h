#pragma once

#include "engine/path/path_source.h"
#include "game/prelude.h"

namespace quellor {

/// Maps the straight track that the generators lay out (x across, y up, z along) onto the real one. A `position` is on
/// the straight track, except in `getDistance` and `isWithinAffinity`, where it is in the world.
class OrientationTransformer : public Component {
public:
    virtual Vec3 transformPosition(Vec3 position) = 0;
    virtual Vec3 getTangent(Vec3 position) = 0;
    /// Sideways.
    virtual Vec3 getNormal(Vec3 position) = 0;
    virtual Quat transformRotation(Vec3 position, Quat rotation) = 0;
    virtual float getDistance(Vec3 position) = 0;
    virtual Vec3 getNormalAtDistance(float distance) = 0;
    virtual Vec3 getTangentAtDistance(float distance) = 0;
    virtual Vec3 getPositionAtDistance(float distance) = 0;
    /// Whether it lies close to the track, at whatever height.
    virtual bool isWithinAffinity(Vec3 position) = 0;

protected:
    static constexpr float AFFINITY = 2;
};

/// Bends the track along a path. Before the path's start it runs straight; beyond its end it stops.
class PathOrientationTransformer : public OrientationTransformer {
public:
    Ref<PathSource> pathComponent;
    float normalOffset = 0;  ///< Shifts the curve sideways.

    /// Built on first use, and again after `reset`.
    const SampledPath& getPath();
    void reset() { path.reset(); }

    Vec3 transformPosition(Vec3 position) override;
    Vec3 getTangent(Vec3 position) override { return position.z < 0 ? FORWARD : getTangentAtDistance(position.z); }
    Vec3 getNormal(Vec3 position) override { return position.z < 0 ? RIGHT : getNormalAtDistance(position.z); }
    Quat transformRotation(Vec3 position, Quat rotation) override;
    float getDistance(Vec3 position) override { return getPath().closestDistance(position); }
    Vec3 getNormalAtDistance(float distance) override { return getPath().atDistance(distance).normal; }
    Vec3 getTangentAtDistance(float distance) override { return getPath().atDistance(distance).direction; }
    Vec3 getPositionAtDistance(float distance) override { return getPath().atDistance(distance).position; }
    bool isWithinAffinity(Vec3 position) override;

private:
    std::optional<SampledPath> path;
};

/// Keeps the track straight.
class IdentitiyOrientationTransformer : public OrientationTransformer {
public:
    Vec3 forward = FORWARD;
    Vec3 right = RIGHT;

    Vec3 transformPosition(Vec3 position) override { return position; }
    Vec3 getTangent(Vec3) override { return forward; }
    Vec3 getNormal(Vec3) override { return right; }
    Quat transformRotation(Vec3, Quat rotation) override { return rotation; }
    float getDistance(Vec3 position) override { return position.z; }
    Vec3 getNormalAtDistance(float) override { return right; }
    Vec3 getTangentAtDistance(float) override { return forward; }
    Vec3 getPositionAtDistance(float distance) override { return FORWARD * distance; }
    bool isWithinAffinity(Vec3 position) override { return std::abs(position.x - transform().position().x) < AFFINITY; }
};

}  // namespace quellor
