#pragma once

#include "behaviours/speech/bubble_sprites.h"
#include "services/localization/localized_string_component.h"

/// While enabled, and after its delay, each of these has a bubble over its object.
namespace quellor {

class TextSpeechBubble : public LocalizedStringComponent {
public:
    float delayBeforeShowing = 0;
    std::string message;  ///< Shown when there is no `localizedString`.
    Ref<Camera> optionalCamera;
    bool fastHidingAnimation = false;
    bool allowAutomaticLineBreak = true;
    RoutineHandle showCoroutine;

    std::string getLocalizationFallbackString() const override { return message; }

protected:
    void OnEnable() override { showCoroutine = start(doShow()); }
    void OnDisable() override;

private:
    Routine doShow();
};

class EmojiSpeechBubble : public Component {
public:
    EmojiSpeechBubbleSprite::EmojiType type = EmojiSpeechBubbleSprite::EmojiType::Scared;
    float delayBeforeShowing = 0;
    Ref<Camera> optionalCamera;

protected:
    void OnEnable() override { start(doShow()); }
    void OnDisable() override;

private:
    Routine doShow();
};

class SpriteSpeechBubble : public Component {
public:
    float delayBeforeShowing = 0;
    Ref<Sprite> sprite;
    float width = 0;
    float height = 0;
    Color color = Color::WHITE;
    Ref<Camera> optionalCamera;

protected:
    void OnEnable() override { start(doShow()); }
    void OnDisable() override;

private:
    Routine doShow();
};

/// When enabled, gives a text bubble the words for its next showing.
class SetSpeechBubbleText : public LocalizedStringComponent {
public:
    Ref<TextSpeechBubble> bubble;
    std::string text;

    void setText(std::string value);
    std::string getLocalizationFallbackString() const override { return text; }

protected:
    void OnEnable() override { setText(text); }
};

}  // namespace quellor
