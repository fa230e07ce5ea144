/*
 * Activates, deactivates or destroys objects, and in places components, on enabling, after a delay
 * or by checking every frame. The watchers and the synchronizer keep no memory of earlier frames,
 * so they reapply their result for as long as their condition holds.
 */
#include "behaviours/activation/object_switches.h"

#include <bit>

#include "game/util/random_utils.h"
#include "game/util/transform_utils.h"

namespace quellor {

COMPONENT(ObjectSwitch, Component, FIELDS(obj, additionalObjects, autoDistableThisComponentRightAfterBecomingEnabled));
COMPONENT(EnableGameObject, ObjectSwitch, ACTIONS(enableGameObject));
COMPONENT(DisableGameObject, ObjectSwitch, ACTIONS(disableGameObject));
COMPONENT(DelayedObjectSwitch, Component, FIELDS(delay, gameObject));
COMPONENT(DelayedEnableGameObject, DelayedObjectSwitch);
COMPONENT(DelayedDisableGameObject, DelayedObjectSwitch);
COMPONENT(DisableObject, Component, FIELDS(objectToDisable));
COMPONENT(AssignLayer, Component, FIELDS(layer));
COMPONENT(EnableForDuration, Component, FIELDS(duration, enableStartTime, isEnabled));
COMPONENT(ObjectWatcher, Component, FIELDS(conditions, toEnable, inHierarchy));
COMPONENT(EnableWhenAllActive, ObjectWatcher);
COMPONENT(EnableWhenAtLeastOneInactive, ObjectWatcher, FIELDS(objectToEnable));
COMPONENT(RandomToggler, Component, FIELDS(randomMinRangeDelay, randomMaxRangeDelay));
COMPONENT(ToggleComponentAtRandomRate, RandomToggler, FIELDS(component));
COMPONENT(ToggleGameObjectAtRandomRate, RandomToggler, FIELDS(component));
COMPONENT(SynchronizeEnabledState, Component, FIELDS(leader, follower));
COMPONENT(DestroyGameObject, Component, FIELDS(objectToDelete), ACTIONS(destroy));
COMPONENT(DestroyObj, Component, FIELDS(timer));

void ObjectSwitch::switchObjects(bool active) {
    obj->setActive(active);
    for (const Ref<Object>& other : additionalObjects) other->setActive(active);
    // Comes last and applies in both directions, to deactivating as well as activating.
    if (autoDistableThisComponentRightAfterBecomingEnabled) setEnabled(false);
}

Routine DelayedObjectSwitch::doSwitch(bool active) {
    co_await seconds(delay);
    gameObject->setActive(active);
}

void AssignLayer::OnEnable() {
    // An empty mask is skipped because countr_zero would return the bit width, which is no layer.
    // A mask of 48 has bits 4 and 5 set and gives layer 4.
    if (layer.bits != 0) TransformUtils::setLayerRecursively(this, std::countr_zero(static_cast<unsigned>(layer.bits)));
}

void EnableForDuration::OnEnable() {
    enableStartTime = Time::now();
    isEnabled = true;
}

void EnableForDuration::OnUpdate() {
    // With a start at 10 and a duration of 2, the first update at 12 or later deactivates the
    // object.
    if (!isEnabled || Time::now() - enableStartTime < duration) return;
    isEnabled = false;
    object().setActive(false);
}

bool ObjectWatcher::areAllActive() const {
    // An empty list counts as all active, so EnableWhenAllActive then fires at once and
    // EnableWhenAtLeastOneInactive never does.
    return std::ranges::all_of(conditions, [this](const Ref<Object>& condition) {
        return inHierarchy ? condition->activeInHierarchy() : condition->activeSelf();
    });
}

void EnableWhenAllActive::OnUpdate() {
    // Repeated on every update while the condition holds, so a target switched off elsewhere comes
    // back on.
    if (areAllActive()) toEnable->setEnabled(true);
}

void EnableWhenAtLeastOneInactive::OnUpdate() {
    if (areAllActive()) return;
    if (toEnable) toEnable->setEnabled(true);
    if (objectToEnable) objectToEnable->setActive(true);
}

Routine RandomToggler::doTogglePeriodically() {
    // Ends only when OnDisable stops the routines; otherwise each new enabling would add another
    // loop. The delay comes before the first toggle.
    while (true) {
        co_await seconds(RandomUtils::getRange(randomMinRangeDelay, randomMaxRangeDelay));
        toggle();
    }
}

void SynchronizeEnabledState::OnUpdate() {
    // The copy goes one way: a change made to the follower alone is undone at the next update.
    if (follower->activeSelf() != leader->activeSelf()) follower->setActive(leader->activeSelf());
}

void DestroyObj::OnUpdate() {
    // A timer of 0.5 with steps of 0.2 falls to 0.3, 0.1 and -0.1, so the third update destroys
    // the object.
    timer -= Time::delta();
    if (timer <= 0) destroy(object());
}

}  // namespace quellor
