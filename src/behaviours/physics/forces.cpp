/*
 * Applies pushes to rigid bodies, either once on enable or as ray-cast shots timed on the physics
 * step. For the shots, each fixed step adds to the accumulated time, tries to shoot, then hides
 * the shot effects once their duration has passed. The accumulated time is reduced only by a shot
 * that finds a body, so a miss is tried again on the next step.
 */
#include "behaviours/physics/forces.h"

#include "behaviours/effects/lines.h"
#include "engine/physics/physics.h"
#include "game/util/transform_utils.h"

namespace quellor {

COMPONENT(ApplyForce, Component, FIELDS(rb, target, force, forceMode));
COMPONENT(ApplyForceToRigidBodyInTheWay, Component,
          FIELDS(from, to, forceMagnitude, delayBetweenShots, accumulatedTimeSinceLastShot, shotMaxDistance, forceMode,
                 optionalShotVisualizationEffect, optionalCustomShotVisualizationEffect, optionalShotEffectDuration));

void ApplyForce::OnEnable() {
    if (target) rb = target->get<Rigidbody>();
    if (rb) rb->addForce(force, forceMode);
}

void ApplyForceToRigidBodyInTheWay::OnEnable() {
    if (!optionalShotVisualizationEffect) return;
    optionalShotVisualizationEffect->from = from;
    optionalShotVisualizationEffect->to = to;
}

void ApplyForceToRigidBodyInTheWay::OnFixedUpdate() {
    accumulatedTimeSinceLastShot += Time::delta();
    shootIfLoaded();
    if (Time::now() - lastShotTimestamp > optionalShotEffectDuration) showEffects(false);
}

void ApplyForceToRigidBodyInTheWay::shootIfLoaded() {
    // The comparison is strict: with a delay of 0, any step that has added time may shoot, until
    // `spent` stops it.
    if (spent || accumulatedTimeSinceLastShot <= delayBetweenShots) return;
    const Vec3 direction = normalized(to->position() - from->position());
    const std::optional<RayHit> hit = raycast(from->position(), direction, shotMaxDistance);
    const Ref<Rigidbody> body = hit ? findParent<Rigidbody>(hit->collider) : nullptr;
    // Returning before `spent` and the timer are touched keeps the shot loaded until a body comes
    // into the way.
    if (!body) return;

    // A delay of 0 must not reach `fmod`, whose result for a zero divisor is NaN.
    spent = delayBetweenShots == 0;
    // Keeps the rhythm but drops missed shots: with a delay of 2 and 5 seconds accumulated, 1
    // second is left, so the next shot comes after just over 1 more.
    if (!spent) accumulatedTimeSinceLastShot = std::fmod(accumulatedTimeSinceLastShot, delayBetweenShots);
    body->addForceAtPosition(direction * forceMagnitude, hit->point, forceMode);
    showEffects(true);
    lastShotTimestamp = Time::now();
}

void ApplyForceToRigidBodyInTheWay::showEffects(bool shown) const {
    if (optionalShotVisualizationEffect) optionalShotVisualizationEffect->setEnabled(shown);
    if (optionalCustomShotVisualizationEffect) optionalCustomShotVisualizationEffect->setActive(shown);
}

}  // namespace quellor
