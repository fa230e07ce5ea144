/*
 * Slides the button to an x that fits its text, at the start and again after each text update.
 */
#include "posing/continue/continue_button.h"

#include "engine/localization/localized_text.h"
#include "engine/ui/widget_tweens.h"

namespace quellor {

COMPONENT(ContinueButton, Component, FIELDS(text, offsetX));

void ContinueButton::OnStart() {
    text->get<LocalizedText>()->updated.add(this, &ContinueButton::onUpdate);
    start(doRollout());
}

Routine ContinueButton::doRollout() {
    co_await endOfFrame();
    // Stops a slide still under way, so that two tweens do not pull at the same x.
    rolloutTween.kill();
    rolloutTween = tween::anchoredX(get<RectTransform>(), calculateTargetAnchoredX(), 0.5f);
}

float ContinueButton::calculateTargetAnchoredX() {
    text->fontSize = text->fittedFontSize();
    const float width = text->preferredWidth();
    logInfo("Preferred width: {}", width);
    return -(width + offsetX);
}

}  // namespace quellor
