/*
 * Both components subscribe to the level's InputManager when they start, keyed by their own
 * pointer, and relay what it reports to their own listeners until they are disabled.
 */
#include "posing/touch/touch_triggers.h"

#include "game/flow/level.h"
#include "game/util/transform_utils.h"
#include "posing/touch/input_manager.h"

namespace quellor {

COMPONENT(TriggerEventOnTouch, Component, FIELDS(listeners, notifyOfTouchDown, notifyOfTouchUp));

void TriggerEventOnTouch::OnStart() {
    inputManager = findParent<Level>(this)->inputManager;
    inputManager->touchToggleListeners.add(this, [this](bool touchDown) {
        // Both flags start out false, so a component with neither set hears each touch and passes
        // none on.
        if (touchDown ? notifyOfTouchDown : notifyOfTouchUp) listeners();
    });
}

void TriggerEventOnTouch::OnDisable() {
    // The reference is filled in by OnStart, so it is null if the component is disabled before
    // that.
    if (inputManager) inputManager->touchToggleListeners.remove(this);
}

COMPONENT(TriggerEventOnTouchHorizontalAxisMoved, Component, FIELDS(listeners, scale));

void TriggerEventOnTouchHorizontalAxisMoved::OnStart() {
    inputManager = findParent<Level>(this)->inputManager;
    inputManager->touchMovementListeners.add(this, [this](Vec2 pixels) { listeners(pixels.x * scale); });
}

void TriggerEventOnTouchHorizontalAxisMoved::OnDisable() {
    if (inputManager) inputManager->touchMovementListeners.remove(this);
}

}  // namespace quellor
