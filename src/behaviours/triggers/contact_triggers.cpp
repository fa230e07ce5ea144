/*
 * Turns contacts and raycasts into events. The firing triggers pass through countFiring, which
 * counts and can stop them after the first. Contacts arrive as callbacks, while the ray triggers
 * test in each physics step: one reports a state, the other only a change of it.
 */
#include "behaviours/triggers/contact_triggers.h"

#include "engine/render/camera.h"

namespace quellor {

COMPONENT(CountingTrigger, Component, FIELDS(fireOnlyOnce, fireCount));
COMPONENT(TriggerEventOnCollision, CountingTrigger,
          FIELDS(listenres, triggerOnEnter, triggerOnExit, triggerOnStay, optionalTargetCollider),
          ACTIONS(setTriggerOnEnter, setTriggerOnExit, setTriggerOnStay, triggerEvent));
COMPONENT(TriggerEventOnRaycastCollisionBetweenTwoPoints, CountingTrigger,
          FIELDS(listeners, from, to, reverse, extendedLength, valueListeners, layerMask), ACTIONS(triggerEvent));
COMPONENT(TriggerEventOnRaycastCollisionFromScreen, CountingTrigger,
          FIELDS(target, valueListeners, targetListeners, layerMask, lastHitValue));
COMPONENT(EnableByCollisionTrigger, Component, FIELDS(component));
COMPONENT(KeepComponentEnabledWhenColliding, Component,
          FIELDS(monitorPeriod, didCollisionOccurSinceLastTick, reverse, componentToEnable));

bool CountingTrigger::countFiring() {
    // With fireOnlyOnce, the first call takes the count from 0 to 1 and later calls are refused,
    // leaving it at 1.
    if (fireOnlyOnce && fireCount != 0) return false;
    ++fireCount;
    return true;
}

void TriggerEventOnCollision::triggerEvent() {
    // The enabled check comes first, so that a contact during a disabled spell does not use up the
    // single firing.
    if (enabled() && countFiring()) listenres();
}

void TriggerEventOnCollision::handleContact(bool isWanted, const Collider& other) {
    if (isWanted && (!optionalTargetCollider || optionalTargetCollider == &other)) triggerEvent();
}

void TriggerEventOnRaycastCollisionBetweenTwoPoints::triggerEvent() {
    if (countFiring()) listeners();
}

void TriggerEventOnRaycastCollisionBetweenTwoPoints::OnFixedUpdate() {
    const Vec3 line = to->position() - from->position();
    // Points 4 apart with an extension of 1.5 give a ray of 5.5; a negative extension counts as 0.
    const float length = glm::length(line) + std::max(extendedLength, 0.f);
    const bool isBlocked = raycast(from->position(), line, length, layerMask).has_value();
    const bool fires = isBlocked != reverse;
    if (fires) triggerEvent();
    // This does not pass through countFiring, so it goes on after fireOnlyOnce has silenced
    // listeners. A clear line without reverse is the one case that reports nothing.
    if (fires || isBlocked) valueListeners(fires);
}

void TriggerEventOnRaycastCollisionFromScreen::triggerEvent(const std::optional<RayHit>& hit) {
    if (!countFiring()) return;
    valueListeners(lastHitValue);
    if (hit && hit->collider) targetListeners(hit->collider->transform());
}

void TriggerEventOnRaycastCollisionFromScreen::OnStart() {
    camera = Camera::main();
}

void TriggerEventOnRaycastCollisionFromScreen::OnFixedUpdate() {
    const Ray ray = camera->screenPointToRay(camera->worldToScreenPoint(target->position()));
    // The ray does not stop at the target, so something behind it counts as a hit too.
    const std::optional<RayHit> hit = raycast(ray.origin, ray.direction, ENDLESS, layerMask);
    // Only a change gets past here. The value starts false, so a hit in the first step fires and a
    // miss does not.
    if (hit.has_value() == lastHitValue) return;
    // Updated before the call, because triggerEvent passes it on to valueListeners.
    lastHitValue = hit.has_value();
    triggerEvent(hit);
}

Routine KeepComponentEnabledWhenColliding::monitorContacts() {
    while (true) {
        co_await seconds(monitorPeriod);
        // Stay callbacks raise the flag between ticks. With a period of 0.5, a last contact at 0.6
        // s keeps the component on at the 1.0 tick, and the 1.5 tick turns it off.
        componentToEnable->setEnabled(didCollisionOccurSinceLastTick != reverse);
        didCollisionOccurSinceLastTick = false;
    }
}

}  // namespace quellor
