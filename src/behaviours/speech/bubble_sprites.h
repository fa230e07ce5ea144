#pragma once

#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/prelude.h"

namespace engine {
class LocalizedText;
}

namespace quellor {

/// The root of a bubble on a canvas: pops in, and stays over an object of the scene.
class OverheadSpeechSprite : public Component {
public:
    Ref<Transform> followedTransform;
    Ref<Camera> optionalCamera;
    Ref<RectTransform> rectTransform;
    Ref<RectTransform> canvasRectTransform;
    Vec3 lastPosition;

    /// Measured from the canvas's pivot.
    static Vec2 WorldToCanvasPosition(RectTransform& canvas, const Camera& camera, Vec3 position);

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override { start(doFollow()); }

private:
    Routine doFollow();
};

/// Puts a line break near the middle of a message that is long enough for one, in place of any it had.
std::string balanceLines(const std::string& message, bool allowAutomaticLineBreak);

/// A bubble that grows to fit one or two lines of text.
class TextSpeechBubbleSprite : public OverheadSpeechSprite {
public:
    Ref<Image> bg;
    Ref<Text> text;
    Ref<LocalizedText> localizeStringEvent;
    std::string message;
    bool allowAutomaticLineBreak = true;

    void setMessage(int64_t keyId, const std::string& fallback) { setMessage("Levels", keyId, fallback); }
    /// With a `keyId` of 0 the fallback stays.
    void setMessage(const std::string& table, int64_t keyId, const std::string& fallback);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void updateText(const std::string& newMessage);
};

/// A bubble with one picture of a fixed set.
class EmojiSpeechBubbleSprite : public OverheadSpeechSprite {
public:
    // clang-format off
    enum class EmojiType {
        Scared, Angry, Hearts, Happy, HeartsBlowKiss, LaughHard, AngrySwearing, Content, Sleep, Crying,
        ExclamationMark, IceCream, Heart, Shhh, SadTear, BrokenHeart, Dog, Run, Soccer, Fire,
        StarEyes, Ring, QuestionMark, Sneeze, MusicNote, Baby, Meditate, Arrow
    };
    // clang-format on

    Ref<Image> emojiImage;
    EmojiType emojiType = EmojiType::Scared;
    List<Ref<Sprite>> emojiSprites;  ///< In the order of `EmojiType`.

protected:
    void OnStart() override;
};

/// A tinted bubble around any picture.
class SpriteSpeechBubbleSprite : public OverheadSpeechSprite {
public:
    Ref<Image> bg;
    Ref<Image> fg;
    Ref<Image> tail;
    Ref<Sprite> sprite;
    float width = 0;
    float height = 0;
    Color color = Color::WHITE;

protected:
    void OnStart() override;
};

/// Marks the exclamation mark on a button or an item, for its screen to show or hide.
class ExclamationMarkSprite : public Component {};

}  // namespace quellor
