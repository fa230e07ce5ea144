/*
 * Drives a component's create, enable and disable hooks from its current state, and passes
 * routines and delayed calls to the scheduler. Errors in these hooks are logged, not thrown on.
 */
#include "engine/scene/component.h"

#include "engine/assets/registration.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/world.h"

namespace engine {

COMPONENT(Component, Referent, ACTIONS(setEnabled));

std::string Component::describe() const {
    return object().path() + " [" + typeInfo().name + "]";
}

void Component::setEnabled(bool enabled) {
    // Before it has an object, a component merely records the switch.
    if (std::exchange(switchedOn, enabled) != enabled && ownerObject) runDueHooks();
}

RoutineHandle Component::start(Routine routine) {
    return isDestroyed() ? RoutineHandle() : service<Scheduler>().start(*this, std::move(routine));
}

void Component::callAfter(float delay, std::function<void()> call) {
    service<Scheduler>().callAfter(this, delay, std::move(call));
}

void Component::cancelCalls() {
    service<Scheduler>().cancelCalls(*this);
}

void Component::report(const std::exception& error) const {
    reportError("{}", error.what());
}

void Component::runDueHooks() {
    if (!createCalled) {
        if (beingDestroyed || !object().activeInHierarchy() || !service<World>().runsHooks()) return;
        // Set before the hook, so that switching the component inside `OnCreate` neither creates
        // it twice nor enables it early; `createReturned` holds that back until the hook ends,
        // even by an error.
        createCalled = true;
        guard([&] { OnCreate(); });
        createReturned = true;
    }
    const bool wanted = isActiveAndEnabled();
    if (!createReturned || wanted == enableCalled) return;
    // Recorded first, so a switch-off inside `OnEnable` runs `OnDisable` at once.
    enableCalled = wanted;
    if (wanted) service<World>().enlist(*this);
    guard([&] { wanted ? OnEnable() : OnDisable(); });
}

}  // namespace engine
