/*
 * Turns components, colliders or a button on or off when the switch itself is enabled, started or
 * finds a hand in range. The engine callbacks lead to shared base methods, and the subclasses
 * choose the direction. Delayed switches run a routine first, so their targets must still exist
 * when the wait ends.
 */
#include "behaviours/activation/component_switches.h"

#include "behaviours/proximity.h"
#include "engine/physics/collider.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"

namespace quellor {

COMPONENT(ComponentSwitch, Component, FIELDS(component, additionalComponents));
COMPONENT(EnableComponent, ComponentSwitch, ACTIONS(enableComponent));
COMPONENT(DisableComponent, ComponentSwitch, FIELDS(reenableComponentsWhenDisabled, disableThisWhenFinished),
          ACTIONS(disableComponent));
COMPONENT(DelayedComponentSwitch, ComponentSwitch, FIELDS(delay, disableThisWhenFinished));
COMPONENT(DelayedEnable, DelayedComponentSwitch);
COMPONENT(DelayedDisable, DelayedComponentSwitch);
COMPONENT(ProximitySwitch, ComponentSwitch,
          FIELDS(hand, target, distance, pickedUp, allowPickingUpMoreThanOnce, disableThisWhenPickedUp,
                 ignoreXAxisDistance, ignoreYAxisDistance, ignoreZAxisDistance, whenFar));
COMPONENT(EnableComponentWhenClose, ProximitySwitch);
COMPONENT(DisableComponentWhenClose, ProximitySwitch);
ENUM(FrameUpdateType, Update, FixedUpdate, EndOFrame, LateUpdate);
COMPONENT(EnableOnFrameUpdate, Component, FIELDS(component, type, frameCountToWait, notes, updateOnLateUpdate));
COMPONENT(DependentSwitch, Component, FIELDS(componentsToEnable, conditionComponent));
COMPONENT(EnableIfAnotherEnabled, DependentSwitch);
COMPONENT(EnableIfAnotherDisabled, DependentSwitch);
COMPONENT(EnableCollider, Component, FIELDS(colliders), ACTIONS(enableColliders));
COMPONENT(SetColliderEnabled, Component, FIELDS(collider, shouldEnable));
COMPONENT(SetButtonInteractable, Component, FIELDS(button, interactable));
COMPONENT(SequenceToggle, Component, FIELDS(components, enabledState, delays, loop));

namespace {

Wait waitFor(FrameUpdateType type) {
    if (type == FrameUpdateType::Update) return nextFrame();
    if (type == FrameUpdateType::FixedUpdate) return physicsStep();
    if (type == FrameUpdateType::EndOFrame) return endOfFrame();
    // LateUpdate has no wait here: doEnable handles it before its loop, and a count of zero or
    // less never gets this far.
    throwError("The frame update type {} is out of range", static_cast<int>(type));
}

}  // namespace

// Each reference must be set, since none is checked here; enableRemainingComponents is the one
// that tests them.
void ComponentSwitch::switchComponents(bool on) {
    component->setEnabled(on);
    for (const Ref<Component>& other : additionalComponents) other->setEnabled(on);
}

void ComponentSwitch::enableRemainingComponents() {
    if (component) component->setEnabled(true);
    for (const Ref<Component>& other : additionalComponents) {
        if (other) other->setEnabled(true);
    }
}

void DisableComponent::disableComponent() {
    switchComponents(false);
    if (disableThisWhenFinished) setEnabled(false);
}

void DisableComponent::OnDisable() {
    // Its targets may have gone first.
    if (reenableComponentsWhenDisabled) enableRemainingComponents();
}

Routine DelayedComponentSwitch::doEnableChildren(bool on) {
    co_await seconds(delay);
    switchComponents(on);
    if (disableThisWhenFinished) setEnabled(false);
}

void ProximitySwitch::OnUpdate() {
    // pickedUp is a latch that nothing here clears. With allowPickingUpMoreThanOnce set, the
    // switch acts on each update while the distance test passes.
    if (pickedUp && !allowPickingUpMoreThanOnce) return;
    const float gap = distanceIgnoring(*hand, *target, {ignoreXAxisDistance, ignoreYAxisDistance, ignoreZAxisDistance});
    // Both comparisons shut out the boundary: with distance 0.5, a gap of 0.5 does nothing in
    // either mode, 0.4 acts by default and 0.6 acts with whenFar.
    if (whenFar ? gap <= distance : gap >= distance) return;
    pickedUp = true;
    act();
    if (disableThisWhenPickedUp) setEnabled(false);
}

Routine EnableOnFrameUpdate::doEnable() {
    // The late update is left to OnLateUpdate by way of the flag, so a count of 3 waits no longer
    // than 1.
    if (type == FrameUpdateType::LateUpdate && frameCountToWait > 0) {
        updateOnLateUpdate = true;
        co_return;
    }
    for (int i = 0; i < frameCountToWait; ++i) co_await waitFor(type);
    component->setEnabled(true);
}

void EnableOnFrameUpdate::OnLateUpdate() {
    // Clearing the flag as it is read gives one enabling per request, not one each frame.
    if (std::exchange(updateOnLateUpdate, false)) component->setEnabled(true);
}

void DependentSwitch::enableIfConditionIs(bool working) {
    // The condition is read once per call, and a mismatch leaves the dependents as they are rather
    // than turning them off.
    if (conditionComponent->isActiveAndEnabled() != working) return;
    for (const Ref<Component>& dependent : componentsToEnable) dependent->setEnabled(true);
}

void EnableCollider::enableColliders() {
    for (const Ref<Collider>& collider : colliders) collider->setEnabled(true);
}

void SetColliderEnabled::OnEnable() {
    collider->setEnabled(shouldEnable);
}

void SetButtonInteractable::OnEnable() {
    button->interactable = interactable;
}

void SequenceToggle::OnStart() {
    // Checked before anything is built, because the loop indexes both lists by component. Longer
    // lists pass, and their extra entries are ignored.
    if (enabledState.size() < components.size() || delays.size() < components.size()) {
        throwError("Each component needs an enabledState and a delay");
    }
    const Sequence steps = tween::sequence().loops(loop ? Tween::FOREVER : 1);
    for (int i = 0; i < components.count(); ++i) {
        // Intervals add up: delays of 1, 2 and 0.5 switch at 1, 3 and 3.5 seconds. The delays are
        // read now, the components and states when each call fires.
        steps.interval(delays[i]).call(this, [this, i] { components[i]->setEnabled(enabledState[i]); });
    }
}

}  // namespace quellor
