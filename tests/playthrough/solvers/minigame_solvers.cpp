#include "behaviours/minigames/car_drive.h"
#include "behaviours/minigames/vision_sight_observer.h"
#include "game/util/transform_utils.h"
#include "playthrough/player.h"
#include "posing/ik/ik_guide_point.h"
#include "posing/progress/geometric_progress_providers.h"
#include "support/gestures.h"

namespace quellor {
namespace {

constexpr float PATIENCE_SECONDS = 8;
constexpr int SLIDE_FRAMES = 20;
/// A limb this near its target is let go.
constexpr float PLACED = 0.08f;

/// Holds a finger on a point of the world, slides it to another, and lifts it when `isDone`.
void leadSlowly(Player& player, const Component& owner, Vec3 from, Vec3 to, const std::function<bool()>& isDone) {
    const Vec2 grip = Player::onScreen(from), goal = Player::onScreen(to);
    Player::requireInReach(grip, owner);
    touchDown(grip);
    player.wait(0.05f);
    for (int i = 1; i <= SLIDE_FRAMES; ++i) touchMove(lerp(grip, goal, static_cast<float>(i) / SLIDE_FRAMES));
    player.waitUntil(isDone, PATIENCE_SECONDS);
    touchUp(goal);
}

/// Drags the car to a little beyond the finish line.
bool driveCar(Player& player, Level& level) {
    const Ref<CarDrive> drive = find<CarDrive>(level);
    const Ref<CrossLineProgressProvider> goal = find<CrossLineProgressProvider>(level);
    if (!drive || !goal) return false;
    const Vec3 from = drive->car->position();
    const Vec3 way = project(goal->targetPoint->position() - from, FORWARD);
    leadSlowly(player, *drive, from, from + way + normalized(way),
               [&] { return !drive || !drive->isActiveAndEnabled(); });
    return true;
}

/// Leads a limb while the watcher looks away, and lets go as soon as she stares.
bool sneak(Player& player, Level& level) {
    const Ref<VisionSightObserver> watcher = find<VisionSightObserver>(level);
    const Ref<IKGuidePoint> point = find<IKGuidePoint>(level);
    if (!watcher || !point || !point->initialized || point->autocompleted) return false;
    if (watcher->targetInFocus) return true;
    leadSlowly(player, *point, point->controlPoint->position(), point->getTargetPosition(),
               [&] { return !point || watcher->suspicionRaised || point->getProgress() < PLACED; });
    return true;
}

ENGINE_AT_STARTUP = Player::addSolver(driveCar);
ENGINE_AT_STARTUP = Player::addSolver(sneak);

}  // namespace
}  // namespace quellor
