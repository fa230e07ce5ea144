/*
 * Lets a foot handle sink to the ground after release. Each update of an initialized point starts
 * a routine that, at the end of the frame, puts the bone on the control point and, with no touch
 * down, casts a ray downwards from there. The result either lowers the control point a little or
 * counts as a landing, reported once per release.
 */
#include "posing/ik/crate_foot_guide_point.h"

#include "engine/physics/physics.h"
#include "game/util/layer_masks.h"
#include "posing/level/crate_challenge_level.h"

namespace quellor {
namespace {

constexpr float DEEPEST_FALL = 5;

}  // namespace

COMPONENT(CrateFootKGuidePoint, IKGuidePoint, FIELDS(gravityRaycastLength, gravitySpeedMultiplier),
          ACTIONS(applyGravity));

void CrateFootKGuidePoint::OnStart() {
    IKGuidePoint::OnStart();
    nonCharacterLayerMask.bits = ~layerMaskOf({"Character", "InvisibleToCharacter"}).bits;
}

void CrateFootKGuidePoint::handleTouchToggled(Vec3 worldPosition, bool touchDown) {
    IKGuidePoint::handleTouchToggled(worldPosition, touchDown);
    // Arms the next landing report.
    if (!touchDown) hasLandedOnGroundSinceLastTouch = false;
}

void CrateFootKGuidePoint::OnUpdate() {
    IKGuidePoint::OnUpdate();
    // Until then the handle is not on the foot, and would pull the foot to wherever it was left.
    if (initialized) start(doBoneToEffector());
}

Routine CrateFootKGuidePoint::doBoneToEffector() {
    co_await endOfFrame();
    effector->bone->setPosition(controlPoint->position());
    if (!isTouchDown) applyGravity();
}

void CrateFootKGuidePoint::applyGravity() {
    const auto ground = raycast(effector->bone->position(), -UP, DEEPEST_FALL, nonCharacterLayerMask);
    if (!ground) return;
    if (ground->distance > gravityRaycastLength) {
        // Capping the step at half the remaining distance keeps a long frame from pushing the foot
        // through the ground: 0.4 above it, a step is at most 0.2.
        controlPoint->translate(-UP * std::min(gravitySpeedMultiplier * Time::delta(), ground->distance / 2));
        syncEffectorWithControlPoint();
    } else if (!std::exchange(hasLandedOnGroundSinceLastTouch, true)) {
        Crate::stepOn(*ground);
    }
}

}  // namespace quellor
