/*
 * Fades a full-screen image in, runs an action while the sequence is paused, then fades out and
 * destroys itself.
 */
#include "screens/framework/ui_transition.h"

#include "engine/ui/widget_tweens.h"
#include "game/util/transform_utils.h"

namespace quellor {

COMPONENT(UITransition, UIManager, FIELDS(transitionInDuration, transitionOutDuration, color));

void UITransition::transition(Action action) {
    image = find<Image>(this);
    image->color = color.withAlpha(0);
    tween = tween::sequence()
                .append(tween::fade(image, color.a, transitionInDuration).ease(Ease::OutSine))
                .call(this, [this, action = std::move(action)] { runWhileCovered(action); })
                .append(tween::fade(image, 0, transitionOutDuration))
                .call(this, [this] { destroy(object()); });
}

void UITransition::runWhileCovered(Action action) {
    // Paused before the routine starts, so that an action which finishes at once cannot call
    // play() ahead of the pause.
    tween.pause();
    start(doAction(std::move(action)));
}

Routine UITransition::doAction(Action action) {
    try {
        co_await action();
    } catch (const std::exception& error) {
        reportError("{}", error.what());
    }
    // Reached after a caught error too, so a failed action does not leave the screen covered.
    tween.play();
}

}  // namespace quellor
