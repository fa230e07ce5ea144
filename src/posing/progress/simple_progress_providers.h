#pragma once

#include "posing/progress/progress_provider.h"

namespace quellor {

/// Reached while all its objects are switched on, or with `reverse` all off. A missing object never passes.
class ActiveGameObjectConditionProgressProvider : public ConditionProgressProvider {
public:
    Ref<Object> obj;
    bool reverse = false;
    List<Ref<Object>> additionalGameObjects;

    bool evaluateProgressCondition() override;
};

/// Reached while a component is enabled.
class EnabledComponentConditionProgressProvider : public ConditionProgressProvider {
public:
    Ref<Component> component;
    bool forceEnable = false;

    bool evaluateProgressCondition() override { return forceEnable || (component && component->enabled()); }
    void setForceEnabled(bool force) { forceEnable = force; }
};

/// A value that the level's events change.
class CustomValueProgressProvider : public ProgressProvider {
public:
    float progress = 0;

    float getProgress() override { return progress; }
    void addProgress(float delta) { progress = clamp01(progress + delta); }
};

/// Reached some time after it starts.
class TimedProgressProvider : public ProgressProvider {
public:
    float requiredDuration = 0;
    float startTimestamp = 0;

    float getProgress() override;

protected:
    void OnStart() override { startTimestamp = Time::now(); }
};

}  // namespace quellor
