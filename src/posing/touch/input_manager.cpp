/*
 * Reads the device's touches in each frame and raises toggle and move events from them. A press is
 * refused when input is off or a screen blocks or covers the level; otherwise its position is
 * stored before the listeners are told, since they read it from here. With one finger `touchDown`
 * gates what follows a press, while with several the listeners tell fingers apart by `fingerId`. A
 * separate monitor records the time of the last touch.
 */
#include "posing/touch/input_manager.h"

#include "engine/input/input.h"
#include "engine/ui/pointer.h"
#include "game/flow/game_manager.h"
#include "game/switches/feature_flags.h"
#include "game/util/transform_utils.h"
#include "posing/touch/pointer_listener.h"
#include "screens/level/ui_gameplay.h"
#include "services/offline/internet_required_ui.h"

namespace quellor {
namespace {

bool isBlockedByOfflineScreen() {
    return FeatureFlags::Instance && flags().strictNoWifi && flags().wifiRequired &&
           InternetRequiredUI::isInternetRequiredUiDisplayed && TransformUtils::findInScene<InternetRequiredUI>(3);
}

/// A dialog or another screen over the level takes the press, rather than the level's own widgets or the in-level
/// screen, whose circles, bubbles and hints are part of playing.
bool isCoveredByScreen(const Transform& level, Vec2 point) {
    const Ref<Graphic> cover = widgetAt(point);
    return cover && !cover->transform().isWithin(level) && !findParent<UIGameplay>(cover);
}

}  // namespace

COMPONENT(InputManager, Component, FIELDS(inputEnabled));
COMPONENT(DoNotAllowMultiTouch, Component);
COMPONENT(TouchTimestampMonitor, Component);
COMPONENT(PointerListener, Component);

void InputManager::OnStart() {
    supportMultiTouch = GameManager::Instance && GameManager::Instance->supportMultiTouch;
}

void InputManager::OnUpdate() {
    for (const Touch& touch : input().touches()) {
        handleTouch(touch);
        // With one finger, only the first touch in the list counts.
        if (!supportMultiTouch) return;
    }
}

void InputManager::handleTouch(const Touch& touch) {
    fingerId = touch.fingerId;
    if (touch.phase == TouchPhase::Began) {
        if (!inputEnabled || isBlockedByOfflineScreen() || isCoveredByScreen(transform().root(), touch.position))
            return;
        startTouch = endTouch = touch.position;
        setTouchDown(true);
    }
    // A refused press leaves `touchDown` false, so with one finger its moves and lift are dropped
    // here. With several they still go out, and a listener has to compare `fingerId` with the
    // finger it took.
    if (!supportMultiTouch && !touchDown) return;

    if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) {
        endTouch = touch.position;
        setTouchDown(false);
    } else if (touch.phase == TouchPhase::Moved) {
        handleMove(touch.position);
    }
}

void InputManager::handleMove(Vec2 position) {
    const Vec2 delta = position - endTouch;
    // With several fingers the position is stored first, because `TouchPlane` projects `endTouch`
    // and ignores the delta. A move from (100, 200) to (110, 195) is reported as (10, -5).
    if (supportMultiTouch) endTouch = position;
    if (!approximately(Vec3(delta, 0), Vec3())) touchMovementListeners(delta);
    endTouch = position;
}

void InputManager::setTouchDown(bool down) {
    // With several fingers a second press comes while `touchDown` is already true, and it must
    // still be raised.
    if (!supportMultiTouch && touchDown == down) return;
    touchDown = down;
    touchToggleListeners(down);
}

void TouchTimestampMonitor::OnUpdate() {
    // A frame without touches leaves both values as the last touch set them.
    if (input().touches().empty()) return;
    lastTouchTimestamp = Time::now();
    isTouchDuringGameplay = GameManager::Instance && GameManager::Instance->ui.as<UIGameplay>();
}

}  // namespace quellor
