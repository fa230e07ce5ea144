/*
 * Spawns trigger components from YAML, brings about the condition each one watches and counts how
 * often it fires. Firings are read from a counter wired as listener, from the trigger's own
 * fireCount, or from the values that record() gathers. The first tests run on plain scene steps
 * and tweens; the contact and ray tests advance the physics, those for contacts and line of sight
 * on a stage with a floor. Where a vector or count is used for several cases, it is emptied
 * between them.
 */
#include "behaviours/triggers/contact_triggers.h"
#include "behaviours/triggers/event_triggers.h"
#include "behaviours/triggers/value_triggers.h"
#include "support/physics_test.h"

namespace quellor {
namespace {

using testing::ElementsAre;

class TriggersTest : public PhysicsTest {
protected:
    // The listener keeps a reference to the vector, which must therefore last as long as the event
    // can fire.
    template <class T>
    static void record(Event<T>& event, std::vector<T>& into) {
        event.addUnowned([&into](T value) { into.push_back(value); });
    }

    std::vector<float> numbers;
    std::vector<bool> flags;
};

TEST_F(TriggersTest, WatchersFireAsOftenAsTheirConditionCallsFor) {
    // Three steps run, so 0 means no firing, 1 a single one and 3 one per step. High is exactly 5
    // away, and a distance of 5 fires neither the close nor the exceeded trigger: both comparisons
    // are strict. Objects count as inactive through their parent, as Off/Child does, but a
    // component counts by its own switch, so the Light on the inactive Off is enabled. Each text
    // leaves its brace open for the listeners added below.
    const std::pair<std::string, int> cases[] = {
        {"TriggerEventWhenDistanceClose: {objA: ., objB: High, distance: 5", 0},
        {"TriggerEventWhenDistanceClose: {objA: ., objB: High, distance: 1, ignoreY: true", 1},
        {"TriggerEventWhenDistanceClose: {objA: ., objB: High, optionalVicinityTarget: Off, distance: 1", 1},
        {"TriggerEventOnDistanceExceeded: {objA: ., objB: High, distance: 5", 0},
        {"TriggerEventOnDistanceExceeded: {objA: ., objB: High, distance: 4", 1},
        {"TriggerEventOnDistanceExceeded: {objA: ., objB: High, distance: 4, fireOnlyOnce: false", 3},
        {"TriggerEventWhenAllObjectsInactive: {objects: [Off/Child]", 1},
        {"TriggerEventWhenAllObjectsInactive: {objects: [Off, High]", 0},
        {"TriggerEventWhenObjectsActive: {objects: [Off/Child, High]", 0},
        {"TriggerEventWhenComponentsEnabled: {components: [Off@Light]", 1},
        {"TriggerEventWhenAllComponentsDisabled: {components: [Off@Light]", 0},
        {"TriggerEventOnPuppetState: {puppet: Off, desiredState: Puppet, triggerOnlyOnce: false", 1},
        {"TriggerEventOnPuppetState: {puppet: Off, desiredState: Unpinned", 0},
    };
    for (const auto& [trigger, expected] : cases) {
        const auto counter = spawn<TriggerEventOnCount>("components: [TriggerEventOnCount, " + trigger +
                                                        R"(, listeners: {target: ., call: increment}}]
children:
  High: {position: [0, 5, 0]}
  Off: {active: false, components: [Light, BalanceBehaviour], children: {Child: {}}})");
        step(3);
        EXPECT_EQ(counter->currentCount, expected) << trigger;
    }
}

TEST_F(TriggersTest, SelfDisablingTriggerCountsUpToOneFiring) {
    const auto trigger = spawn<TriggerEvent>(R"(
components:
  - TriggerEvent: {disableThisRightAway: true, listener: {target: ., call: increment}}
  - TriggerEventOnCount: {count: 3, listeners: {target: Prize, active: true}}
children:
  Prize: {active: false})");
    // Spawning fires once, so the three passes bring the count to 2, 3 and 4, and the prize
    // appears at exactly 3. It is hidden before the trigger is enabled, since the firing happens
    // within that call.
    for (const bool expected : {false, true, false}) {
        at("Prize")->setActive(false);
        trigger->setEnabled(true);
        EXPECT_EQ(at("Prize")->activeSelf(), expected);
    }
}

TEST_F(TriggersTest, EasedValueGoesOnFromWhereItWasStopped) {
    const auto eased =
        spawn<TriggerEventWithEaseValue>("components: [TriggerEventWithEaseValue: {killTweenOnDisable: true}]");
    record(eased->listeners, numbers);
    advance(0.25f);
    eased->setEnabled(false);
    advance(1);
    // After a whole second switched off, the last value is still the one reached at 0.25 s.
    EXPECT_NEAR(numbers.back(), 0.5f, 0.04f);
    eased->setEnabled(true);
    advance(1);
    // A restart from 0 would put a smaller value behind the 0.5 and break the order.
    EXPECT_TRUE(std::ranges::is_sorted(numbers));
    EXPECT_EQ(numbers.back(), 1);
}

TEST_F(TriggersTest, OscillationIsNeverDoubledAndEndsWithItsComponent) {
    for (const float duration : {1.f, 0.f}) {
        const auto wave = spawn<TriggerEventWithOscillatedValue>(
            formatText("components: [TriggerEventWithOscillatedValue: {{duration: {}}}]", duration));
        record(wave->listeners, numbers);
        // Switching off and on must leave one tween running, not two, also with a duration of 0.
        wave->setEnabled(false);
        wave->setEnabled(true);
        advance(1.2f);
        EXPECT_EQ(tween::liveCount(), 1);
        // The exchange empties the shared vector, so the second duration is judged by its own
        // values.
        EXPECT_EQ(std::ranges::max(std::exchange(numbers, {})), 1);
        destroy(wave);
        step(2);
        EXPECT_EQ(tween::liveCount(), 0);
    }
}

TEST_F(TriggersTest, ToggleKeepsItsScaledRate) {
    const auto toggle = spawn<ToggleBooleanAtRate>(
        "components: [ToggleBooleanAtRate: {durationForEachToggle: 0.2, toggleRateMultiplier: 2}]");
    record(toggle->listeners, flags);
    advance(1);
    // Three values in a second fit a gap of 0.2 * 2 = 0.4 s; the unscaled 0.2 s would give about
    // five.
    EXPECT_THAT(flags, ElementsAre(true, false, true));
}

TEST_F(TriggersTest, ContactsFireByPhaseAndCollider) {
    stage(R"(Gate:
  position: [0, 4, 0]
  components:
    - BoxCollider: {isTrigger: true}
    - TriggerEventOnCollision: {triggerOnExit: true}
    - +TriggerEventOnCollision: {triggerOnStay: true, fireOnlyOnce: true}
    - +TriggerEventOnCollision: {optionalTargetCollider: ../Floor}
    - +TriggerEventOnCollision: {enabled: false}
    - KeepComponentEnabledWhenColliding: {componentToEnable: .@Light}
    - Light
Ball:
  position: [0, 6, 0]
  components:
    - Rigidbody
    - SphereCollider
    - KeepComponentEnabledWhenColliding: {componentToEnable: .@Light, reverse: true}
    - Light)");
    advance(4);
    List<int> counts;
    for (const auto& trigger : at("Gate")->getAll<TriggerEventOnCollision>()) counts.push_back(trigger->fireCount);
    // The ball falls through the gate: the first trigger fires on entry and exit, the second once
    // while it stays, the third ignores it because it waits for the floor, and the last is
    // disabled.
    EXPECT_THAT(counts, ElementsAre(2, 1, 0, 0));
    for (const auto* path : {"Gate", "Ball"}) {
        // The gate's light is off because the ball has left. The ball's is off because it rests on
        // the floor and its rule is reversed.
        EXPECT_FALSE(at<KeepComponentEnabledWhenColliding>(path)->componentToEnable->enabled()) << path;
    }
}

TEST_F(TriggersTest, LineOfSightReportsByItsMode) {
    // The line ends at y = 0.5, short of the floor, and an extension of 1 takes it to -0.5.
    // Without reverse, a clear line reports no value at all; with it, a clear line reports true
    // and fires, and a blocked one reports false. A limit of one firing does not stop the values.
    const struct {
        std::string options;
        int firings;
        std::vector<bool> values;
    } cases[] = {
        {"extendedLength: 0", 0, {}},
        {"extendedLength: 1", 2, {true, true}},
        {"reverse: true, fireOnlyOnce: true", 1, {true, true}},
        {"reverse: true, extendedLength: 1", 0, {false, false}},
    };
    stage("");
    for (const auto& [options, firings, values] : cases) {
        const auto sight = spawn<TriggerEventOnRaycastCollisionBetweenTwoPoints>(
            "position: [0, 5, 0]\nchildren: {End: {position: [0, -4.5, 0]}}\n"
            "components: [TriggerEventOnRaycastCollisionBetweenTwoPoints: {from: ., to: End, " +
            options + "}]");
        stepPhysics();
        // Cleared here so that the count covers the same two steps as the recorded values.
        sight->fireCount = 0;
        record(sight->valueListeners, flags);
        stepPhysics(2);
        EXPECT_EQ(sight->fireCount, firings) << options;
        EXPECT_EQ(std::exchange(flags, {}), values) << options;
        destroyNow(sight);
    }
}

TEST_F(TriggersTest, ScreenRayFiresOnChangesOnly) {
    const auto ray = spawn<TriggerEventOnRaycastCollisionFromScreen>(R"(
children:
  Eye: {position: [0, 0, -10], components: [Camera]}
  Target: {position: [2, 0, 0], components: [TriggerEventOnRaycastCollisionFromScreen: {target: .}]}
  Screen: {active: false, position: [1, 0, -5], components: [BoxCollider]})");
    std::vector<Ref<Transform>> hits;
    record(ray->valueListeners, flags);
    record(ray->targetListeners, hits);
    // Screen lies halfway between Eye and Target and blocks the ray in the middle pass. Four
    // physics steps per pass would repeat the values if they were not sent on changes alone.
    for (const bool blocked : {false, true, false}) {
        at("Screen")->setActive(blocked);
        stepPhysics(4);
    }
    EXPECT_THAT(flags, ElementsAre(true, false));
    EXPECT_TRUE(hits == std::vector{at<Transform>("Screen")});
}

}  // namespace
}  // namespace quellor
