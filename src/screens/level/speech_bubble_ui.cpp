/*
 * Puts speech bubbles over characters and takes them away again. The add methods share one
 * template, which copies a prefab beside the reference transform and tells the copy whom to
 * follow; each method then fills in its own content. No list of bubbles is kept, so removal
 * searches for them by the transform they follow, shrinks each match and destroys it when the
 * tween ends.
 */
#include "screens/level/speech_bubble_ui.h"

#include "engine/tween/tween.h"
#include "game/util/transform_utils.h"

namespace quellor {

COMPONENT(SpeechBubbleUI, Component,
          FIELDS(emojiSpeechBubbleSpritePrefab, textSpeechBubbleSpritePrefab, spriteSpeechBubbleSpritePrefab,
                 speechBubbleReferenceTransform));

template <class Bubble>
Ref<Bubble> SpeechBubbleUI::addBubble(const Ref<Bubble>& prefab, Ref<Transform> followed,
                                      Ref<Camera> optionalCamera) const {
    const Transform& reference = *speechBubbleReferenceTransform;
    Ref<Bubble> bubble = instantiate(prefab, reference.position(), Quat(), reference.parent());
    bubble->followedTransform = std::move(followed);
    bubble->optionalCamera = std::move(optionalCamera);
    return bubble;
}

void SpeechBubbleUI::addEmojiSpeechBubble(Ref<Transform> followedTransform,
                                          EmojiSpeechBubbleSprite::EmojiType emojiType, Ref<Camera> optionalCamera) {
    addBubble(emojiSpeechBubbleSpritePrefab, followedTransform, optionalCamera)->emojiType = emojiType;
}

void SpeechBubbleUI::addTextSpeechBubble(Ref<Transform> followedTransform, int64_t keyId, const std::string& fallback,
                                         Ref<Camera> optionalCamera, bool allowAutomaticLineBreak) {
    const auto bubble = addBubble(textSpeechBubbleSpritePrefab, followedTransform, optionalCamera);
    // Set before the message, so the flag is already in place when setMessage runs.
    bubble->allowAutomaticLineBreak = allowAutomaticLineBreak;
    bubble->setMessage(keyId, fallback);
}

void SpeechBubbleUI::addSpriteSpeechBubble(Ref<Transform> followedTransform, Ref<Sprite> sprite, float width,
                                           float height, Color color, Ref<Camera> optionalCamera) {
    const auto bubble = addBubble(spriteSpeechBubbleSpritePrefab, followedTransform, optionalCamera);
    bubble->sprite = std::move(sprite);
    bubble->width = width;
    bubble->height = height;
    bubble->color = color;
}

void SpeechBubbleUI::removeSpeechBubble(const Ref<Transform>& followedTransform, bool fastHidingAnimation) {
    for (const Ref<OverheadSpeechSprite>& bubble : findAll<OverheadSpeechSprite>(this)) {
        // Adding a bubble does not replace an earlier one, so a transform may have several and the
        // loop goes on after a match.
        if (bubble->followedTransform == followedTransform) hideSpeechBubble(bubble, fastHidingAnimation);
    }
}

void SpeechBubbleUI::hideSpeechBubble(const Ref<OverheadSpeechSprite>& bubble, bool fastHidingAnimation) {
    // Shrinks in a quarter of a second when fast, otherwise in one second with InBack, which
    // swells a little first. Destruction waits for the callback, since destroying the object now
    // would cut the animation off; the lambda keeps its own copy of the reference.
    tween::scale(bubble->transform(), 0, fastHidingAnimation ? 0.25f : 1)
        .ease(fastHidingAnimation ? Ease::OutSine : Ease::InBack)
        .onComplete(bubble, [bubble] { destroy(bubble->object()); });
}

}  // namespace quellor
