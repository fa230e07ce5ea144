/*
 * Registers a form component whose action, CloneCurrentAnimation, has an empty body and changes
 * nothing.
 */
#include "behaviours/animation/clone_animation.h"

#include "engine/ui/input_field.h"
#include "tools/poses/poses_manager_controller.h"

namespace quellor {

COMPONENT(CloneAnimation, Component, FIELDS(myInputFieldPath, myInputFieldName, myPSC), ACTIONS(CloneCurrentAnimation));

}  // namespace quellor
