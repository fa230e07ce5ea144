#pragma once

#include "posing/progress/progress_provider.h"

namespace quellor {

/// Raised with whether a progress trigger is now on.
using ProgressEvent = Event<bool>;

/// The base of switches that progress turns on and off. It starts off, and tells its listeners of each change.
class ProgressTrigger : public Component {
public:
    ProgressEvent listeners;
    bool inRange = false;

    void setInRange(bool value);
    bool isInRange() const { return inRange; }
};

/// On while the solved share lies in a window, whose upper edge is open.
class ProgressProviderTrigger : public ProgressTrigger {
public:
    float progress = 0;  ///< The window's lower edge.
    float progressRange = 1;
    Ref<ProgressProvider> progressProvider;
    float lastFrameGuideProgress = 0;
    bool reverse = false;

protected:
    void OnUpdate() override;
};

/// On while a goal is being approached quickly, and for a moment after.
class ProgressSpeedTrigger : public ProgressTrigger {
public:
    Ref<ProgressProvider> progressProvider;
    float lastTickGuideProgress = 0;
    float accumulatedProgress = 0;
    float lastFrameGuideProgress = 0;
    float maxProgressPerTenthOfSecond = 0;
    RoutineHandle runningCoroutine;  ///< The newest pending switch-off.

protected:
    Routine OnStartRoutine() override;
    void OnUpdate() override;
    void OnDisable() override { setInRange(false); }

private:
    void tick();
    Routine doSwitchOff();
};

/// Counts how many of the triggers on its object and its direct children are on.
class CompositeProgressTrigger : public ProgressTrigger {
public:
    List<Ref<ProgressTrigger>> triggers;
    int triggerCount = 0;
    int inRangeTriggerCount = 0;

    virtual void trigger(bool childInRange) { inRangeTriggerCount += childInRange ? 1 : -1; }

protected:
    void OnCreate() override;
};

/// On while all its triggers are.
class AndProgressTrigger : public CompositeProgressTrigger {
public:
    void trigger(bool childInRange) override;
    bool allInRange() const { return inRangeTriggerCount == triggerCount; }
};

/// On while any of its triggers is.
class OrProgressTrigger : public CompositeProgressTrigger {
public:
    void trigger(bool childInRange) override;
    bool someInRange() const { return inRangeTriggerCount > 0; }
};

/// Tells its listeners when a goal's value moves by much within one period, either way.
class TriggerEventOnSuddentProgressChange : public Component {
public:
    Event<> listeners;
    Ref<ProgressProvider> progressProvider;
    float lastFrameProgress = 0;
    float progressAmountPerSecondToTrigger = 0;  ///< For each `period`, despite its name.
    float cooldownDelay = 0;
    float period = 0.5f;
    float accumulatedTime = 0;
    float accumulatedProgress = 0;
    float lastTriggerTimestamp = 0;

protected:
    void OnEnable() override { lastFrameProgress = progressProvider->getProgress(); }
    void OnUpdate() override;
};

}  // namespace quellor
