#pragma once

#include "game/prelude.h"

namespace quellor {

/// Measures what remains of a goal: 1 when nothing is done, 0 when it is reached.
class ProgressProvider : public Component {
public:
    float delayBeforeFinish = 1;  ///< Seconds that a posing step waits, under a held finger, before it looks again.
    bool ignoredByParentCompositeProgressProvider = false;

    virtual float getProgress() = 0;
};

/// A goal that is either reached or not.
class ConditionProgressProvider : public ProgressProvider {
public:
    float getProgress() override { return evaluateProgressCondition() ? 0 : 1; }
    virtual bool evaluateProgressCondition() = 0;
};

/// A yes or no about the level's progress.
class ProgressCondition : public Component {
public:
    virtual bool checkProgressCondition() = 0;
};

}  // namespace quellor
