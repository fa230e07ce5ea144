/*
 * Plays a transition whose cover has a hole that shrinks onto one scene point and grows around
 * another. transition() builds the whole sequence up front, and the base class pauses it while the
 * action runs. Meanwhile OnUpdate keeps the hole over followedTransform, which is switched from
 * the first provider's point to the second's once the action is done.
 */
#include "screens/framework/ui_circle_transition.h"

#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/widget_tweens.h"
#include "game/util/transform_utils.h"
#include "screens/framework/ui_utils.h"

namespace quellor {
namespace {

/// The open iris, against the canvas's longer side.
constexpr float OPEN_SIZE = 1.2f;

}  // namespace

COMPONENT(TransformProvider, Component);
COMPONENT(SpecificTransformProvider, TransformProvider, FIELDS(target));
COMPONENT(UICircleTransition, UITransition,
          FIELDS(maskBg, sight, followedTransform, transitionInFollowedTransformProvider,
                 transitionOutFollowedTransformProvider));
COMPONENT(UITransitionProvider, Component);
COMPONENT(UICircleTransitionProvider, UITransitionProvider, FIELDS(transitionPrefab, circleTransitionTransform));

void UICircleTransition::transition(Action action) {
    camera = find<Camera>(this);
    canvasRectTransform = find<Canvas>(this)->rectTransform();
    canvasSize = canvasRectTransform->size();
    rectTransform = sight->rectTransform();
    bgRectTransform = maskBg->rectTransform();
    // On a canvas of 1080 by 1920 this gives 1.2 * 1920 = 2304 for both sides.
    const Vec2 open(OPEN_SIZE * std::max(canvasSize.x, canvasSize.y));
    // Without a provider for the way in, the hole starts at zero size and the cover fades in
    // whole.
    rectTransform->setSizeDelta(transitionInFollowedTransformProvider ? open : Vec2());
    maskBg->color = color.withAlpha(0);

    tween = tween::sequence().append(tween::fade(maskBg, color.a, transitionInDuration).ease(Ease::OutSine));
    if (transitionInFollowedTransformProvider) {
        followedTransform = transitionInFollowedTransformProvider->getTransform();
        tween.join(tween::sizeDelta(rectTransform, {}, transitionInDuration).ease(Ease::OutSine));
    }
    // Pausing inside this callback holds back the fade appended below until doAction plays the
    // sequence again. The hole is set to zero here, so the cover is complete even if no shrinking
    // took place.
    tween.call(this, [this, action = std::move(action)] {
        runWhileCovered(action);
        rectTransform->setSizeDelta({});
    });
    tween.append(tween::fade(maskBg, 0, transitionOutDuration));
    if (transitionOutFollowedTransformProvider)
        tween.join(tween::sizeDelta(rectTransform, open, transitionOutDuration));
    tween.call(this, [this] { destroy(object()); });
}

Routine UICircleTransition::doAction(Action action) {
    // The point to open around is asked for after the action, so the provider can name something
    // that the action has just brought in.
    co_await UITransition::doAction(std::move(action));
    const Ref<TransformProvider>& provider = transitionOutFollowedTransformProvider;
    followedTransform = provider ? provider->getTransform() : nullptr;
}

void UICircleTransition::OnUpdate() {
    // With nothing to follow, the hole stays at the last known world position.
    if (followedTransform) lastPosition = followedTransform->position();
    // Null until transition() has run.
    if (!rectTransform) return;
    const Vec2 hole = UIUtils::WorldToCanvasPosition(canvasRectTransform, Camera::main(), lastPosition);
    rectTransform->setAnchoredPosition(hole);
    // The background is a child of the hole, so it is moved the opposite way to stay still on
    // screen: a hole at (100, 50) puts it at (-100, -50).
    bgRectTransform->setAnchoredPosition(-hole);
}

}  // namespace quellor
