/*
 * Registers the marker component, which has no fields or actions.
 */
#include "screens/meta/vip/reward_scene.h"

namespace quellor {

COMPONENT(RewardScene, Component);

}  // namespace quellor
