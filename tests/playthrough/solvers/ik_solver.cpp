#include "behaviours/minigames/vision_sight_observer.h"
#include "game/util/transform_utils.h"
#include "playthrough/player.h"
#include "posing/ik/ik_guide_point.h"

namespace quellor {
namespace {

constexpr int SEARCH_DEPTH = 15;
/// A limb this near its target is left alone.
constexpr float PLACED = 0.05f;

/// Drags each limb that has a target onto it. The body goes first, since it carries the others along.
bool poseLimbs(Player& player, Level& level) {
    // Under a watcher's eye it takes more care than this.
    if (find<VisionSightObserver>(level)) return false;
    List<Ref<IKGuidePoint>> points = findAll<IKGuidePoint>(level, SEARCH_DEPTH);
    std::ranges::stable_sort(points, {}, [](const auto& point) { return point->effectorType; });
    bool dragged = false;
    for (const Ref<IKGuidePoint>& point : points) {
        if (!point || !point->isActiveAndEnabled() || !point->initialized || point->autocompleted) continue;
        if (point->orientationProgresses.empty() || point->getProgress() < PLACED) continue;
        const Vec3 target = point->getTargetPosition();
        player.dragHandle(
            point, [&] { return point->controlPoint->position(); }, [&] { return target; });
        player.wait(0.1f);
        dragged = true;
    }
    return dragged;
}

ENGINE_AT_STARTUP = Player::addSolver(poseLimbs);

}  // namespace
}  // namespace quellor
