#pragma once

#include "engine/path/path_source.h"
#include "game/util/generator.h"

namespace quellor {

/// While authoring, puts each `PathSnappable` of its level onto the nearest of the level's paths, which it leaves flat.
class SnapToPathGenerator : public Generator {
public:
    /// The point of a path that is closest to some place.
    struct PathOrientation {
        SampledPath path;
        Vec3 position;
        Vec3 normal;
        Quat rotation;  ///< The yaw alone.
        float forwardPathDistance = 0;
        float sidePathDistance = 0;  ///< From that place.
    };

    float sidePathDistanceSnappingThreshold = 0;  ///< Markers nearer to their path stay where they are.
    float positionRandomVariance = 0;             ///< Across the path, either way.
    float rotationRandomVariance = 0;             ///< Degrees of yaw, either way.
    bool snapPosition = true, snapRotation = true;

    void generate() override;

    static void setPathMode(const List<Ref<PathSource>>& creators, PathSpace space);
    /// The first path wins a tie. Nothing without paths.
    static std::optional<PathOrientation> getClosestPathOrientation(const List<SampledPath>& paths, Vec3 worldPoint);
    static PathOrientation getPathOrientation(const SampledPath& path, Vec3 worldPoint);
};

/// Marks an object for `SnapToPathGenerator`. One inside another moves with the outer one.
class PathSnappable : public Component {
public:
    bool enableSnapping = true;

    virtual void snapToPath(const SnapToPathGenerator& generator,
                            const SnapToPathGenerator::PathOrientation& orientation);
};

/// Keeps a path at hand for the mesh that is built along it.
class PathSourceHolder : public Component {
public:
    Ref<PathSource> pathSource;

    /// Replaces its object's colliders by one of the present mesh. Does nothing while authoring.
    void recreateMeshCollider();
    /// Level, and along the x or the z axis.
    bool isStraightPath() const;
};

}  // namespace quellor
