/*
 * Watches distances, counts, puppet states and lists of objects, and calls listeners when a
 * condition comes true. Most checks are polled each frame, with a flag or a remembered value to
 * tell a new event from a continuing one. Where a flag is used, it is set before the listeners
 * run, so a call back into the trigger finds it already set.
 */
#include "behaviours/triggers/event_triggers.h"

#include "behaviours/proximity.h"
#include "engine/puppet/balance_behaviour.h"

namespace quellor {

COMPONENT(TriggerEvent, Component, FIELDS(listener, disableThisRightAway), ACTIONS(triggerEvent));
COMPONENT(TriggerEventWhenDistanceClose, Component,
          FIELDS(objA, objB, optionalVicinityTarget, distance, listeners, ignoreX, ignoreY, ignoreZ, pickedUp),
          ACTIONS(pickUp));
COMPONENT(TriggerEventOnDistanceExceeded, Component,
          FIELDS(objA, objB, distance, listeners, fireOnlyOnce, fired, lastDistance), ACTIONS(triggerEvent));
COMPONENT(TriggerEventOnCount, Component, FIELDS(count, currentCount, listeners), ACTIONS(increment));
COMPONENT(TriggerEventOnDestroy, Component, FIELDS(listeners));
COMPONENT(TriggerEventOnDisable, Component, FIELDS(listeners));
COMPONENT(TriggerEventOnPuppetState, Component, FIELDS(listeners, puppet, desiredState, lastState, triggerOnlyOnce));
COMPONENT(ConditionTrigger, Component, FIELDS(listeners, triggered));
COMPONENT(TriggerEventWhenAllComponentsDisabled, ConditionTrigger, FIELDS(components));
COMPONENT(TriggerEventWhenComponentsEnabled, ConditionTrigger, FIELDS(components));
COMPONENT(TriggerEventWhenAllObjectsInactive, ConditionTrigger, FIELDS(objects));
COMPONENT(TriggerEventWhenObjectsActive, ConditionTrigger, FIELDS(objects));

void TriggerEvent::OnEnable() {
    triggerEvent();
    if (disableThisRightAway) setEnabled(false);
}

void TriggerEventWhenDistanceClose::pickUp() {
    // The guard is here as well as in OnUpdate because pickUp can be called directly, at any
    // distance.
    if (!std::exchange(pickedUp, true)) listeners();
}

void TriggerEventWhenDistanceClose::OnUpdate() {
    if (pickedUp) return;
    const Transform& other = optionalVicinityTarget ? *optionalVicinityTarget : *objB;
    // The comparison is strict, so a distance of 0 leaves only direct calls to pickUp.
    if (distanceIgnoring(*objA, other, {ignoreX, ignoreY, ignoreZ}) < distance) pickUp();
}

void TriggerEventOnDistanceExceeded::triggerEvent() {
    // Without fireOnlyOnce this fires in every frame in which the objects are too far apart.
    if (fired && fireOnlyOnce) return;
    fired = true;
    listeners();
}

void TriggerEventOnDistanceExceeded::OnUpdate() {
    lastDistance = glm::distance(objA->position(), objB->position());
    if (lastDistance > distance) triggerEvent();
}

void TriggerEventOnCount::increment() {
    // Equality makes it fire once: with a count of 3 the third increment fires and the fourth does
    // not. A count of 0 is passed over, as the first increment makes 1.
    if (++currentCount == count) listeners();
}

void TriggerEventOnPuppetState::OnUpdate() {
    // lastState starts empty, so a puppet already in the desired state fires in the first frame.
    if (puppet->state() == desiredState && lastState != desiredState) {
        listeners();
        if (triggerOnlyOnce) setEnabled(false);
    }
    // Read afresh, so a change made by the listeners is what the next frame compares with.
    lastState = puppet->state();
}

void ConditionTrigger::OnUpdate() {
    // An empty list meets the condition in all four derived triggers, since none_of and all_of are
    // both true of nothing, and so fires in the first frame.
    if (triggered || !isConditionMet()) return;
    triggered = true;
    listeners();
}

}  // namespace quellor
