/*
 * Turns goals into on/off switches and events. The provider triggers poll the remaining share and
 * work with its complement, the share done. They report through setInRange, which raises listeners
 * on changes alone. Composites depend on that, as they keep a running count of their children's
 * changes instead of asking each child again.
 */
#include "posing/progress/progress_triggers.h"

#include "game/util/transform_utils.h"

namespace quellor {
namespace {

constexpr float SPEED_TICK_SECONDS = 0.1f;
constexpr float SWITCH_OFF_SECONDS = 0.75f;

}  // namespace

COMPONENT(ProgressTrigger, Component, FIELDS(listeners), ACTIONS(setInRange));

void ProgressTrigger::setInRange(bool value) {
    // Raising an unchanged value would throw off the counts of composites that listen.
    if (std::exchange(inRange, value) != value) listeners(value);
}

COMPONENT(ProgressProviderTrigger, ProgressTrigger, FIELDS(progress, progressRange, progressProvider, reverse));

void ProgressProviderTrigger::OnUpdate() {
    const float remaining = progressProvider->getProgress();
    if (std::exchange(lastFrameGuideProgress, remaining) == remaining) return;
    const float done = 1 - remaining;
    // With progress 0.25 and progressRange 0.5, a done share of 0.5 is inside and 0.75 is outside;
    // reverse swaps the two.
    setInRange((progress <= done && done < progress + progressRange) != reverse);
}

COMPONENT(ProgressSpeedTrigger, ProgressTrigger, FIELDS(progressProvider, maxProgressPerTenthOfSecond));

Routine ProgressSpeedTrigger::OnStartRoutine() {
    while (true) {
        co_await seconds(SPEED_TICK_SECONDS);
        tick();
    }
}

void ProgressSpeedTrigger::OnUpdate() {
    const float done = 1 - progressProvider->getProgress();
    // The differences start from 0, so the sum follows the current done share and falls when
    // progress is undone.
    accumulatedProgress += done - std::exchange(lastFrameGuideProgress, done);
}

void ProgressSpeedTrigger::tick() {
    const float previous = std::exchange(lastTickGuideProgress, accumulatedProgress);
    const bool isFast = accumulatedProgress - previous > maxProgressPerTenthOfSecond;
    // A tick that starts from no progress is skipped, so a first jump away from 0 doesn't count as
    // speed.
    if (previous <= 0 || isFast == inRange) return;
    if (isFast) {
        setInRange(true);
        runningCoroutine.stop();
    } else {
        runningCoroutine = start(doSwitchOff());
    }
}

Routine ProgressSpeedTrigger::doSwitchOff() {
    co_await seconds(SWITCH_OFF_SECONDS);
    setInRange(false);
}

COMPONENT(CompositeProgressTrigger, ProgressTrigger, ACTIONS(trigger));

void CompositeProgressTrigger::OnCreate() {
    triggers = findAll<ProgressTrigger>(this, 1);
    // Left in the list, it would listen to itself and count its own changes as a child's.
    triggers.remove(this);
    for (const Ref<ProgressTrigger>& child : triggers) child->listeners.add(this, &CompositeProgressTrigger::trigger);
    triggerCount = triggers.count();
}

COMPONENT(AndProgressTrigger, CompositeProgressTrigger);

void AndProgressTrigger::trigger(bool childInRange) {
    // The count has to change first: with three triggers, the last one to switch on takes it from
    // 2 to 3, and only then does the test pass.
    CompositeProgressTrigger::trigger(childInRange);
    setInRange(allInRange());
}

COMPONENT(OrProgressTrigger, CompositeProgressTrigger);

void OrProgressTrigger::trigger(bool childInRange) {
    CompositeProgressTrigger::trigger(childInRange);
    // When one of two active triggers goes off, the count is still 1, so listeners hear nothing.
    setInRange(someInRange());
}

COMPONENT(TriggerEventOnSuddentProgressChange, Component,
          FIELDS(listeners, progressProvider, progressAmountPerSecondToTrigger, cooldownDelay, period));

void TriggerEventOnSuddentProgressChange::OnUpdate() {
    const float progress = progressProvider->getProgress();
    accumulatedTime += Time::delta();
    // Movement in both directions adds up: 0.1 forward and 0.1 back make 0.2.
    accumulatedProgress += std::abs(progress - std::exchange(lastFrameProgress, progress));
    if (accumulatedTime > period) {
        // Subtracting keeps the remainder, so with a period of 0.5 a total of 0.52 carries 0.02
        // into the next one.
        accumulatedTime -= period;
        accumulatedProgress = 0;
    }
    if (accumulatedProgress <= progressAmountPerSecondToTrigger) return;
    // The sum is kept here, so a large change can still fire once the cooldown ends, unless the
    // period runs out first.
    if (Time::now() - lastTriggerTimestamp <= cooldownDelay) return;
    accumulatedTime = accumulatedProgress = 0;
    lastTriggerTimestamp = Time::now();
    listeners();
}

}  // namespace quellor
