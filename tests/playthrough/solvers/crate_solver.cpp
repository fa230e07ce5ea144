#include "engine/physics/physics.h"
#include "playthrough/player.h"
#include "posing/guide/guide_point.h"
#include "posing/level/crate_challenge_level.h"

namespace quellor {
namespace {

/// From one column of crates to the next.
constexpr float STRIDE = 1.4f;
/// How far the ankle is carried above what it passes over.
constexpr float CLEARANCE = 0.8f;
constexpr float ABOVE_ALL_CRATES = 20;
constexpr float SETTLE_SECONDS = 0.5f;

float surfaceHeight(const CrateChallengeLevel& level, float z) {
    const auto hit = raycast({0, ABOVE_ALL_CRATES, z}, -UP, 2 * ABOVE_ALL_CRATES, level.obstacleLayerMask);
    return hit ? hit->point.y : 0;
}

/// Takes one step: lifts the rear foot, carries it past the other, and lets it drop on the next column.
bool stepOverCrates(Player& player, Level& level) {
    const Ref<CrateChallengeLevel> climb = level.get<CrateChallengeLevel>();
    if (!climb || !climb->leftFoot->isActiveAndEnabled()) return false;
    Ref<GuidePoint> rear = climb->leftFoot, front = climb->rightFoot;
    if (rear->controlPoint->position().z > front->controlPoint->position().z) std::swap(rear, front);

    const auto foot = [&] { return rear->controlPoint->position(); };
    const float standing = front->controlPoint->position().z;
    const float landing = (std::round(standing / STRIDE) + 1) * STRIDE;
    const float height = CLEARANCE + std::max({surfaceHeight(*climb, foot().z), surfaceHeight(*climb, standing),
                                               surfaceHeight(*climb, landing)});
    bool isLifted = false;
    player.dragHandle(rear, foot, [&] {
        isLifted |= foot().y > height - CLEARANCE / 2;
        return Vec3(foot().x, height, isLifted ? landing : foot().z);
    });
    player.wait(SETTLE_SECONDS);
    return true;
}

ENGINE_AT_STARTUP = Player::addSolver(stepOverCrates);

}  // namespace
}  // namespace quellor
