#include "behaviours/effects/screen_fades.h"

#include "engine/ui/widget_tweens.h"
#include "game/flow/game_manager.h"
#include "screens/framework/ui_transition.h"

namespace quellor {
namespace {

/// No member, because a member's routine would end with its component and leave the screen covered.
Routine doAction(Ref<TransitionFade> fade) {
    co_await nextFrame();
    fade->action();
}

}  // namespace

COMPONENT(FadeUI, Component, FIELDS(graphic, fadeValue, duration));
COMPONENT(TransitionFade, Component, FIELDS(action, color, transitionInDuration, transitionOutDuration));

void FadeUI::OnStart() {
    tween::fade(graphic, fadeValue, duration);
}

void TransitionFade::OnEnable() {
    const Ref<UITransition> cover = instantiate(GameManager::Instance->gameTransition);
    cover->color = color;
    cover->transitionInDuration = transitionInDuration;
    cover->transitionOutDuration = transitionOutDuration;
    cover->transition([fade = Ref<TransitionFade>(this)] { return doAction(fade); });
}

}  // namespace quellor
