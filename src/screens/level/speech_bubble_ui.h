#pragma once

#include "behaviours/speech/bubble_sprites.h"

namespace quellor {

/// The layer of the in-level screen in which characters' bubbles are shown.
class SpeechBubbleUI : public Component {
public:
    Ref<EmojiSpeechBubbleSprite> emojiSpeechBubbleSpritePrefab;
    Ref<TextSpeechBubbleSprite> textSpeechBubbleSpritePrefab;
    Ref<SpriteSpeechBubbleSprite> spriteSpeechBubbleSpritePrefab;
    Ref<Transform> speechBubbleReferenceTransform;  ///< New bubbles are its siblings, and begin where it is.

    void addEmojiSpeechBubble(Ref<Transform> followedTransform, EmojiSpeechBubbleSprite::EmojiType emojiType,
                              Ref<Camera> optionalCamera);
    void addTextSpeechBubble(Ref<Transform> followedTransform, int64_t keyId, const std::string& fallback,
                             Ref<Camera> optionalCamera, bool allowAutomaticLineBreak);
    void addSpriteSpeechBubble(Ref<Transform> followedTransform, Ref<Sprite> sprite, float width, float height,
                               Color color, Ref<Camera> optionalCamera);
    /// Hides every bubble that follows the transform.
    void removeSpeechBubble(const Ref<Transform>& followedTransform, bool fastHidingAnimation);
    static void hideSpeechBubble(const Ref<OverheadSpeechSprite>& bubble, bool fastHidingAnimation);

private:
    template <class Bubble>
    Ref<Bubble> addBubble(const Ref<Bubble>& prefab, Ref<Transform> followed, Ref<Camera> optionalCamera) const;
};

}  // namespace quellor
