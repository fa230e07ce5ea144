/*
 * Registers the base classes of goals and conditions, which leave the measuring to subclasses.
 */
#include "posing/progress/progress_provider.h"

namespace quellor {

COMPONENT(ProgressProvider, Component, FIELDS(delayBeforeFinish, ignoredByParentCompositeProgressProvider));
COMPONENT(ConditionProgressProvider, ProgressProvider);
COMPONENT(ProgressCondition, Component);

}  // namespace quellor
