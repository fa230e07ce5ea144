#pragma once

#include "game/prelude.h"

namespace engine {
class Button;
class Collider;
}  // namespace engine

namespace quellor {

/// The base of the switches that act on one component and any number of others, in order.
class ComponentSwitch : public Component {
public:
    Ref<Component> component;
    List<Ref<Component>> additionalComponents;

protected:
    void switchComponents(bool on);
    /// Passes over those that are unset or destroyed.
    void enableRemainingComponents();
};

/// Switches its components on whenever it is enabled.
class EnableComponent : public ComponentSwitch {
public:
    void enableComponent() { switchComponents(true); }

protected:
    void OnEnable() override { enableComponent(); }
};

/// Switches its components off whenever it is enabled.
class DisableComponent : public ComponentSwitch {
public:
    bool reenableComponentsWhenDisabled = false;
    bool disableThisWhenFinished = false;

    void disableComponent();

protected:
    void OnEnable() override { disableComponent(); }
    void OnDisable() override;
};

/// The base of the switches that wait first. Disabling one does not call off its wait.
class DelayedComponentSwitch : public ComponentSwitch {
public:
    float delay = 0.5f;
    bool disableThisWhenFinished = false;

protected:
    Routine doEnableChildren(bool on);
};

class DelayedEnable : public DelayedComponentSwitch {
protected:
    void OnEnable() override { start(doEnableChildren(true)); }
};

class DelayedDisable : public DelayedComponentSwitch {
protected:
    void OnEnable() override { start(doEnableChildren(false)); }
};

/// The base of the switches that act once `hand` comes within `distance` of `target`.
class ProximitySwitch : public ComponentSwitch {
public:
    Ref<Transform> hand;
    Ref<Transform> target;
    float distance = 0;
    bool pickedUp = false;
    bool allowPickingUpMoreThanOnce = false;
    bool disableThisWhenPickedUp = false;
    bool ignoreXAxisDistance = false;
    bool ignoreYAxisDistance = false;
    bool ignoreZAxisDistance = false;
    bool whenFar = false;  ///< Acts beyond the distance instead.

protected:
    void OnUpdate() override;

    virtual void act() = 0;
};

/// Components that are unset are passed over.
class EnableComponentWhenClose : public ProximitySwitch {
protected:
    void act() override { enableRemainingComponents(); }
};

class DisableComponentWhenClose : public ProximitySwitch {
protected:
    void act() override { switchComponents(false); }
};

enum class FrameUpdateType { Update, FixedUpdate, EndOFrame, LateUpdate };

/// Switches a component on after some frames or physics steps.
class EnableOnFrameUpdate : public Component {
public:
    Ref<Component> component;
    FrameUpdateType type = FrameUpdateType::Update;
    int frameCountToWait = 1;
    std::string notes;
    bool updateOnLateUpdate = false;

protected:
    void OnEnable() override { start(doEnable()); }
    void OnLateUpdate() override;

private:
    Routine doEnable();
};

/// The base of the switches that look at another component whenever they are enabled.
class DependentSwitch : public Component {
public:
    List<Ref<Component>> componentsToEnable;
    Ref<Component> conditionComponent;

protected:
    void enableIfConditionIs(bool working);
};

class EnableIfAnotherEnabled : public DependentSwitch {
protected:
    void OnEnable() override { enableIfConditionIs(true); }
};

class EnableIfAnotherDisabled : public DependentSwitch {
protected:
    void OnEnable() override { enableIfConditionIs(false); }
};

/// Switches colliders on whenever it is enabled.
class EnableCollider : public Component {
public:
    List<Ref<Collider>> colliders;

    void enableColliders();

protected:
    void OnEnable() override { enableColliders(); }
};

class SetColliderEnabled : public Component {
public:
    Ref<Collider> collider;
    bool shouldEnable = false;

protected:
    void OnEnable() override;
};

class SetButtonInteractable : public Component {
public:
    Ref<Button> button;
    bool interactable = false;

protected:
    void OnEnable() override;
};

/// Sets each of `components` to its `enabledState` in turn, each after its entry of `delays`.
class SequenceToggle : public Component {
public:
    List<Ref<Component>> components;
    List<bool> enabledState;
    List<float> delays;
    bool loop = false;

protected:
    void OnStart() override;
};

}  // namespace quellor
