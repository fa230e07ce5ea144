// The handles other than a single limb's, each of which has one place to go.

#include "engine/path/path_source.h"
#include "game/util/transform_utils.h"
#include "playthrough/player.h"
#include "posing/blendshape/blend_shape_guide_point.h"
#include "posing/cutscene/guide_cut_scene.h"
#include "posing/ik/ik_head_point.h"
#include "posing/ik/ik_multi_guide_point.h"
#include "posing/level/blend_shape_level.h"
#include "posing/ragdoll/ragdoll_progress_behaviors.h"

namespace quellor {
namespace {

constexpr int SEARCH_DEPTH = 15;
/// Long enough for a handle that was let go on its goal to glide into place.
constexpr float SETTLING_SECONDS = 0.7f;

/// Where a point's handle belongs; nothing when it has no goal.
using Destination = std::optional<Vec3>;

Destination destinationOf(BlendShapeGuidePoint& point) {
    if (point.progressGuideLines.empty()) return {};
    return point.transform().transformPoint(point.targetLocalPosition);
}

Destination destinationOf(IKMultiGuidePoint& point) {
    for (const auto& entries : point.orientationProgresses) {
        if (entries.empty()) continue;
        const int index = point.effectorTypes.indexOf(entries.front()->orientation->type);
        return entries.front()->getTargetPosition() - point.offsets[index];
    }
    return {};
}

Destination destinationOf(IKHeadPoint& point) {
    const auto step = findParent<BlendShapeLevel>(point)->currentCutScene.as<GuideCutScene>();
    const auto goal = step ? find<VicinityProgressProvider>(step->progressProvider) : nullptr;
    if (!goal) return {};
    // The head falls short of its handle, so the handle goes on by what the head lacks.
    return point.controlPoint->position() + goal->getTargetPosition() - goal->movedObject->position();
}

Destination destinationOf(RagdollGuidePoint& point) {
    const Ref<RagdollGuidePointProgressProviderBehavior> behavior = point.progressBehavior;
    if (const auto near = behavior.as<RagdollVicinityProgressProviderBehavior>()) {
        return near->progressProvider->getTargetPosition();
    }
    if (const auto along = behavior.as<RagdollPathProgressProviderBehavior>()) {
        return along->progressProvider->pathSource->path().atTime(1).position;
    }
    if (behavior.as<RagdollCollisionProgressProviderBehavior>()) return behavior->transform().position();
    return {};
}

template <class Point>
bool placeHandles(Player& player, Level& level) {
    bool dragged = false;
    for (const Ref<Point>& point : findAll<Point>(level, SEARCH_DEPTH)) {
        if (!point || !point->isActiveAndEnabled() || !point->initialized || point->autocompleted) continue;
        const Destination first = destinationOf(*point);
        if (!first) continue;
        player.dragHandle(
            point, [&] { return point->controlPoint->position(); },
            [&] { return destinationOf(*point).value_or(*first); });
        player.waitUntil([&] { return !point || !point->isActiveAndEnabled() || point->autocompleted; },
                         SETTLING_SECONDS);
        dragged = true;
    }
    return dragged;
}

ENGINE_AT_STARTUP = Player::addSolver(placeHandles<BlendShapeGuidePoint>);
ENGINE_AT_STARTUP = Player::addSolver(placeHandles<IKMultiGuidePoint>);
ENGINE_AT_STARTUP = Player::addSolver(placeHandles<IKHeadPoint>);
ENGINE_AT_STARTUP = Player::addSolver(placeHandles<RagdollGuidePoint>);

}  // namespace
}  // namespace quellor
