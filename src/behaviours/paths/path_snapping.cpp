/*
 * Lines up marked objects with the nearest path of their level. generate() samples every path
 * once, finds the closest point for each outer marker through getClosestPathOrientation, and
 * passes it to the marker's own snapToPath, which applies the generator's switches and random
 * spread. PathSourceHolder stands apart from this and serves a mesh along a path.
 */
#include "behaviours/paths/path_snapping.h"

#include "engine/physics/collider.h"
#include "game/flow/level.h"
#include "game/util/random_utils.h"
#include "game/util/transform_utils.h"

namespace quellor {
namespace {

// A variance of 0.5 gives a value from -0.5 to 0.5, and 0 leaves the place exact.
float spread(float variance) {
    return RandomUtils::getRange(-1.f, 1.f) * variance;
}

}  // namespace

COMPONENT(SnapToPathGenerator, Generator,
          FIELDS(sidePathDistanceSnappingThreshold, positionRandomVariance, rotationRandomVariance, snapPosition,
                 snapRotation));
COMPONENT(PathSnappable, Component, FIELDS(enableSnapping));
COMPONENT(PathSourceHolder, Component, FIELDS(pathSource), ACTIONS(recreateMeshCollider));

void SnapToPathGenerator::generate() {
    const Ref<Level> level = findLevelParent(this);
    const List<Ref<PathSource>> creators = findAll<PathSource>(level);
    // Must come before the sampling below, so that the paths are measured with their heights.
    setPathMode(creators, PathSpace::Xyz);
    List<SampledPath> paths;
    for (const Ref<PathSource>& creator : creators) paths.push_back(creator->path());

    for (const Ref<PathSnappable>& marker : findAll<PathSnappable>(level)) {
        // Moving an inner marker as well would shift it within the outer one that already carries
        // it.
        if (findParent<PathSnappable>(marker, false)) continue;
        const auto closest = getClosestPathOrientation(paths, marker->transform().position());
        // Empty only when there are no paths, so the throw leaves no path in the wrong mode.
        if (!closest) throwError("The level has no path to snap {} to", marker->name());
        // With a threshold of 2, a marker 1.5 away stays and one exactly 2 away snaps. At 0 all of
        // them snap.
        if (closest->sidePathDistance >= sidePathDistanceSnappingThreshold) marker->snapToPath(*this, *closest);
    }
    setPathMode(creators, PathSpace::Xz);
}

void SnapToPathGenerator::setPathMode(const List<Ref<PathSource>>& creators, PathSpace space) {
    for (const Ref<PathSource>& creator : creators) creator->bezier.space = space;
}

auto SnapToPathGenerator::getClosestPathOrientation(const List<SampledPath>& paths, Vec3 worldPoint)
    -> std::optional<PathOrientation> {
    std::optional<PathOrientation> best;
    for (const SampledPath& path : paths) {
        PathOrientation candidate = getPathOrientation(path, worldPoint);
        if (!best || candidate.sidePathDistance < best->sidePathDistance) best = std::move(candidate);
    }
    return best;
}

auto SnapToPathGenerator::getPathOrientation(const SampledPath& path, Vec3 worldPoint) -> PathOrientation {
    const float along = path.closestDistance(worldPoint);
    const PathPoint point = path.atDistance(along);
    // Keeping the yaw alone leaves a marker upright on a slope. The side distance is measured in
    // all three dimensions, so height counts.
    return {.path = path,
            .position = point.position,
            .normal = point.normal,
            .rotation = euler(0, toEuler(point.rotation()).y, 0),
            .forwardPathDistance = along,
            .sidePathDistance = glm::distance(worldPoint, point.position)};
}

void PathSnappable::snapToPath(const SnapToPathGenerator& generator,
                               const SnapToPathGenerator::PathOrientation& orientation) {
    // Checked here and not in generate(), so an override has to check it for itself.
    if (!enableSnapping) return;
    if (generator.snapPosition) {
        transform().setPosition(orientation.position + orientation.normal * spread(generator.positionRandomVariance));
    }
    if (generator.snapRotation) {
        transform().setRotation(orientation.rotation * euler(0, spread(generator.rotationRandomVariance), 0));
    }
}

void PathSourceHolder::recreateMeshCollider() {
    if (!isPlaying()) return;
    for (const Ref<Collider>& collider : object().getAll<Collider>()) destroy(collider);
    object().add<MeshCollider>();
}

bool PathSourceHolder::isStraightPath() const {
    // A size of (12, 0, 0) is straight and (12, 0, 3) is not.
    const Vec3 size = pathSource->bezier.bounds().size;
    return approximately(size.y, 0) && (approximately(size.x, 0) || approximately(size.z, 0));
}

}  // namespace quellor
