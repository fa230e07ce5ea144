/*
 * Sets up a climb over crates to suit the level's index and notes which crates the feet touch.
 * OnCreate turns the index into a round, from which the layout and the climber follow; laying out
 * the crates also moves the finish lines beyond them. After that, each physics step casts a ray
 * from a foot that is not being dragged, and a crate it hits plays its effect once.
 */
#include "posing/level/crate_challenge_level.h"

#include "engine/physics/physics.h"
#include "engine/render/renderer.h"
#include "game/util/layer_masks.h"
#include "game/util/random_utils.h"
#include "game/util/transform_utils.h"
#include "posing/ik/ik_guide_point.h"
#include "posing/progress/geometric_progress_providers.h"
#include "services/audio/audio_manager.h"
#include "services/haptics/vibration_manager.h"

namespace quellor {
namespace {

constexpr float FINISH_BEYOND_LAST_CRATE = 1.5f;
constexpr float FOOT_REACH = 1.5f;

}  // namespace

COMPONENT(Crate, Component, FIELDS(crateStepEffectPrefab), ACTIONS(handleSteppedOn));

void Crate::stepOn(const RayHit& hit) {
    if (const auto crate = find<Crate>(hit.collider)) crate->handleSteppedOn(hit.point);
}

void Crate::handleSteppedOn(Vec3 hitPoint) {
    // A resting foot hits its crate again at each physics step; swapping the flag in lets the
    // first hit alone through.
    if (std::exchange(hasBeenSteppedOn, true)) return;
    instantiate(crateStepEffectPrefab, hitPoint, Quat(), transform());
    VibrationManager::vibrateMediumImpact();
    if (AudioManager::Instance) AudioManager::Instance->playPlacement();
}

COMPONENT(CrateChallengeLevel, BlendShapeLevel,
          FIELDS(cratesForLevelIndexes, finishLinePositions, crateMaterials, crateHitRaycastLength, girl, man));

void CrateChallengeLevel::OnCreate() {
    BlendShapeLevel::OnCreate();
    obstacleLayerMask = layerMaskOf({"Obstacle"});
    // Indexes 0 and 1 are both round 0. With three layouts, index 5 is round 4: layout 4 % 3 = 1,
    // and the man, as 4 is even.
    const int round = std::max(levelIndex - 1, 0);
    cratesContainer = cratesForLevelIndexes[checkedRemainder(round, cratesForLevelIndexes.count())];
    chooseClimber(round);
    layOutCrates();
}

void CrateChallengeLevel::chooseClimber(int round) {
    man->setActive(false);
    girl->setActive(false);
    const Ref<Object> climber = round % 2 == 0 ? man : girl;
    climber->setActive(true);
    for (const Ref<IKGuidePoint>& point : findAll<IKGuidePoint>(climber, 10)) {
        if (point->effectorType == IKEffectorType::LeftFoot) leftFoot = point;
        if (point->effectorType == IKEffectorType::RightFoot) rightFoot = point;
    }
}

void CrateChallengeLevel::layOutCrates() {
    cratesContainer->setActive(true);
    // The crates sit beside the level, not under it, so they do not go when it goes; OnDestroy has
    // to destroy them.
    cratesContainer->transform().setParent(transform().parent());
    allCrates = findAll<Crate>(cratesContainer);
    // Crates at z 2, 5 and 9 put the finish at 10.5; without crates it is at 0.5.
    float furthest = -1;
    for (const Ref<Crate>& crate : allCrates) {
        furthest = std::max(furthest, crate->transform().position().z);
        find<MeshRenderer>(crate)->setMaterial(CollectionUtils::random(crateMaterials));
    }
    for (const auto& finishLine : findAll<CrossLineProgressProvider>(this)) {
        TransformUtils::set(finishLine).z(furthest + FINISH_BEYOND_LAST_CRATE);
        finishLine->recalculateThreshold();
    }
}

void CrateChallengeLevel::OnFixedUpdate() {
    feelForCrate(*leftFoot);
    feelForCrate(*rightFoot);
}

void CrateChallengeLevel::feelForCrate(const GuidePoint& foot) const {
    if (foot.isTouchDown) return;
    const auto hit = raycast(foot.controlPoint->position(), -UP * crateHitRaycastLength, FOOT_REACH, obstacleLayerMask);
    if (hit) Crate::stepOn(*hit);
}

}  // namespace quellor
