/*
 * Goals worked out on request from object state, a stored number or the clock.
 */
#include "posing/progress/simple_progress_providers.h"

namespace quellor {

COMPONENT(ActiveGameObjectConditionProgressProvider, ConditionProgressProvider,
          FIELDS(obj, reverse, additionalGameObjects));
COMPONENT(EnabledComponentConditionProgressProvider, ConditionProgressProvider, FIELDS(component, forceEnable),
          ACTIONS(setForceEnabled));
// Its value counts as what remains, so a negative delta brings the goal nearer.
COMPONENT(CustomValueProgressProvider, ProgressProvider, FIELDS(progress), ACTIONS(addProgress));
COMPONENT(TimedProgressProvider, ProgressProvider, FIELDS(requiredDuration));

bool ActiveGameObjectConditionProgressProvider::evaluateProgressCondition() {
    const auto passes = [&](const Ref<Object>& watched) { return watched && watched->activeSelf() != reverse; };
    // An empty list passes, which leaves the decision to obj alone.
    return passes(obj) && std::ranges::all_of(additionalGameObjects, passes);
}

float TimedProgressProvider::getProgress() {
    // Avoids dividing by zero; such a goal is reached at once.
    if (requiredDuration == 0) return 0;
    // With a duration of 10, 4 seconds in gives 0.6, and from 10 seconds on it stays at 0.
    return std::max(0.0f, 1 - (Time::now() - startTimestamp) / requiredDuration);
}

}  // namespace quellor
