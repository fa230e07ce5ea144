/*
 * Asks the speech bubble service for a bubble after a delay, and takes it back when the component
 * is disabled. Enabling starts a routine that waits, looks the service up and adds the bubble
 * under the component's transform. Disabling stops that routine and removes by the same transform,
 * so it works both before and after the bubble has appeared.
 */
#include "behaviours/speech/bubble_requesters.h"

#include "game/util/transform_utils.h"
#include "screens/level/speech_bubble_ui.h"

namespace quellor {

COMPONENT(TextSpeechBubble, LocalizedStringComponent,
          FIELDS(delayBeforeShowing, message, optionalCamera, fastHidingAnimation, allowAutomaticLineBreak));
COMPONENT(EmojiSpeechBubble, Component, FIELDS(type, delayBeforeShowing, optionalCamera));
COMPONENT(SpriteSpeechBubble, Component, FIELDS(delayBeforeShowing, sprite, width, height, color, optionalCamera));
COMPONENT(SetSpeechBubbleText, LocalizedStringComponent, FIELDS(bubble, text), ACTIONS(setText));

namespace {

Ref<SpeechBubbleUI> findBubbleService() {
    return TransformUtils::findInScene<SpeechBubbleUI>(3);
}

/// Removes its bubble, or drops the request that is still waiting.
void withdraw(Component& requester, bool fast) {
    // Stopping comes first, so a request still in its delay cannot add a bubble after the removal.
    requester.stopAllRoutines();
    if (const auto bubbles = findBubbleService()) bubbles->removeSpeechBubble(requester.transform(), fast);
}

}  // namespace

void TextSpeechBubble::OnDisable() {
    withdraw(*this, fastHidingAnimation);
}

Routine TextSpeechBubble::doShow() {
    co_await seconds(delayBeforeShowing);
    // The service is looked up after the wait, and without one the request is dropped silently.
    // The message is read only now too, so words set during the delay are still used.
    if (const auto bubbles = findBubbleService()) {
        bubbles->addTextSpeechBubble(transform(), getLocalizedStringKeyId(), message, optionalCamera,
                                     allowAutomaticLineBreak);
    }
}

void EmojiSpeechBubble::OnDisable() {
    withdraw(*this, false);
}

Routine EmojiSpeechBubble::doShow() {
    co_await seconds(delayBeforeShowing);
    if (const auto bubbles = findBubbleService()) bubbles->addEmojiSpeechBubble(transform(), type, optionalCamera);
}

void SpriteSpeechBubble::OnDisable() {
    withdraw(*this, false);
}

Routine SpriteSpeechBubble::doShow() {
    co_await seconds(delayBeforeShowing);
    if (const auto bubbles = findBubbleService()) {
        bubbles->addSpriteSpeechBubble(transform(), sprite, width, height, color, optionalCamera);
    }
}

void SetSpeechBubbleText::setText(std::string value) {
    text = std::move(value);
    // The localized string and the plain message are both replaced, so neither is left over from
    // the former words. A bubble already handed to the service is not touched.
    bubble->localizedString = localizedString;
    bubble->message = text;
}

}  // namespace quellor
