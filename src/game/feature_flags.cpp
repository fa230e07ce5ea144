/*
 * Registers FeatureFlags as a component, with emulateDelaySinceLaunch as its field.
 */
#include "game/feature_flags.h"

namespace quellor {

COMPONENT(FeatureFlags, Component, FIELDS(emulateDelaySinceLaunch));

}  // namespace quellor
