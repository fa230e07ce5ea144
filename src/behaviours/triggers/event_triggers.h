#pragma once

#include "game/prelude.h"

namespace engine {
class BalanceBehaviour;
enum class PuppetBehaviourState;
}  // namespace engine

namespace quellor {

/// Fires whenever it is enabled, or asked to.
class TriggerEvent : public Component {
public:
    Event<> listener;
    bool disableThisRightAway = false;  ///< So that enabling it fires again.

    void triggerEvent() { listener(); }

protected:
    void OnEnable() override;
};

/// Fires once, when two objects come within `distance` of each other.
class TriggerEventWhenDistanceClose : public Component {
public:
    Ref<Transform> objA;
    Ref<Transform> objB;
    Ref<Transform> optionalVicinityTarget;  ///< Takes the place of `objB`.
    float distance = 0;
    Event<> listeners;
    bool ignoreX = false;
    bool ignoreY = false;
    bool ignoreZ = false;
    bool pickedUp = false;

    void pickUp();

protected:
    void OnUpdate() override;
};

/// Fires when two objects are further apart than `distance`.
class TriggerEventOnDistanceExceeded : public Component {
public:
    Ref<Transform> objA;
    Ref<Transform> objB;
    float distance = 0;
    Event<> listeners;
    bool fireOnlyOnce = true;
    bool fired = false;
    float lastDistance = 0;

    void triggerEvent();

protected:
    void OnUpdate() override;
};

/// Fires at the increment that reaches `count`.
class TriggerEventOnCount : public Component {
public:
    int count = 0;
    int currentCount = 0;
    Event<> listeners;

    void increment();
};

class TriggerEventOnDestroy : public Component {
public:
    Event<> listeners;

protected:
    void OnDestroy() override { listeners(); }
};

class TriggerEventOnDisable : public Component {
public:
    Event<> listeners;

protected:
    void OnDisable() override { listeners(); }
};

/// Fires each time a puppet's balance enters a state.
class TriggerEventOnPuppetState : public Component {
public:
    Event<> listeners;
    Ref<BalanceBehaviour> puppet;
    PuppetBehaviourState desiredState{};
    std::optional<PuppetBehaviourState> lastState;
    bool triggerOnlyOnce = true;  ///< Disables itself after firing.

protected:
    void OnUpdate() override;
};

/// The base of the triggers that fire once, in the first frame in which something holds.
class ConditionTrigger : public Component {
public:
    Event<> listeners;
    bool triggered = false;

protected:
    void OnUpdate() override;

    virtual bool isConditionMet() const = 0;
};

class TriggerEventWhenAllComponentsDisabled : public ConditionTrigger {
public:
    List<Ref<Component>> components;

protected:
    bool isConditionMet() const override { return std::ranges::none_of(components, &Component::enabled); }
};

class TriggerEventWhenComponentsEnabled : public ConditionTrigger {
public:
    List<Ref<Component>> components;

protected:
    bool isConditionMet() const override { return std::ranges::all_of(components, &Component::enabled); }
};

class TriggerEventWhenAllObjectsInactive : public ConditionTrigger {
public:
    List<Ref<Object>> objects;

protected:
    bool isConditionMet() const override { return std::ranges::none_of(objects, &Object::activeInHierarchy); }
};

class TriggerEventWhenObjectsActive : public ConditionTrigger {
public:
    List<Ref<Object>> objects;

protected:
    bool isConditionMet() const override { return std::ranges::all_of(objects, &Object::activeInHierarchy); }
};

}  // namespace quellor
