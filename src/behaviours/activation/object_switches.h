#pragma once

#include "game/prelude.h"

namespace quellor {

/// The base of the switches that act on one object and any number of others, in order.
class ObjectSwitch : public Component {
public:
    Ref<Object> obj;
    List<Ref<Object>> additionalObjects;
    bool autoDistableThisComponentRightAfterBecomingEnabled = false;

protected:
    void switchObjects(bool active);
};

class EnableGameObject : public ObjectSwitch {
public:
    void enableGameObject() { switchObjects(true); }

protected:
    void OnEnable() override { enableGameObject(); }
};

class DisableGameObject : public ObjectSwitch {
public:
    void disableGameObject() { switchObjects(false); }

protected:
    void OnEnable() override { disableGameObject(); }
};

/// The base of the switches that wait first. Disabling one does not call off its wait.
class DelayedObjectSwitch : public Component {
public:
    float delay = 0.5f;
    Ref<Object> gameObject;

protected:
    Routine doSwitch(bool active);
};

class DelayedEnableGameObject : public DelayedObjectSwitch {
protected:
    void OnEnable() override { start(doEnableChildren()); }
    Routine doEnableChildren() { return doSwitch(true); }
};

class DelayedDisableGameObject : public DelayedObjectSwitch {
protected:
    void OnEnable() override { start(doDisableChildren()); }
    Routine doDisableChildren() { return doSwitch(false); }
};

/// Deactivates an object once, at its own start.
class DisableObject : public Component {
public:
    Ref<Object> objectToDisable;

protected:
    void OnStart() override { objectToDisable->setActive(false); }
};

/// Puts its object and all below it on the lowest layer of the mask.
class AssignLayer : public Component {
public:
    LayerMask layer;

protected:
    void OnEnable() override;
};

/// Deactivates its own object some time after each activation.
class EnableForDuration : public Component {
public:
    float duration = 0;
    float enableStartTime = 0;
    bool isEnabled = false;

protected:
    void OnCreate() override { isEnabled = false; }
    void OnEnable() override;
    void OnUpdate() override;
};

/// The base of the switches that watch a list of objects every frame.
class ObjectWatcher : public Component {
public:
    List<Ref<Object>> conditions;
    Ref<Component> toEnable;
    bool inHierarchy = true;  ///< Off, only each object's own flag counts.

protected:
    bool areAllActive() const;
};

class EnableWhenAllActive : public ObjectWatcher {
protected:
    void OnUpdate() override;
};

/// Both of its targets are optional.
class EnableWhenAtLeastOneInactive : public ObjectWatcher {
public:
    Ref<Object> objectToEnable;

protected:
    void OnUpdate() override;
};

/// The base of the switches that flip something at random intervals while they are enabled.
class RandomToggler : public Component {
public:
    float randomMinRangeDelay = 0;
    float randomMaxRangeDelay = 0;

protected:
    void OnEnable() override { start(doTogglePeriodically()); }
    void OnDisable() override { stopAllRoutines(); }

    virtual void toggle() = 0;

private:
    Routine doTogglePeriodically();
};

class ToggleComponentAtRandomRate : public RandomToggler {
public:
    Ref<Component> component;

protected:
    void toggle() override { component->setEnabled(!component->enabled()); }
};

class ToggleGameObjectAtRandomRate : public RandomToggler {
public:
    Ref<Object> component;

protected:
    void toggle() override { component->setActive(!component->activeSelf()); }
};

/// Keeps one object's own active flag equal to another's.
class SynchronizeEnabledState : public Component {
public:
    Ref<Object> leader;
    Ref<Object> follower;

protected:
    void OnUpdate() override;
};

class DestroyGameObject : public Component {
public:
    Ref<Object> objectToDelete;

    void destroy() { engine::destroy(objectToDelete); }

protected:
    void OnEnable() override { destroy(); }
};

/// Destroys its own object when the timer runs out.
class DestroyObj : public Component {
public:
    float timer = 0.5f;

protected:
    void OnUpdate() override;
};

}  // namespace quellor
