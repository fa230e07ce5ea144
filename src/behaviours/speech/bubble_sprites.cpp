/*
 * Draws the bubbles that hang over a followed object: text, emoji or picture. The shared base
 * finds the canvas, pops the bubble in and places it from the object's position on screen; the
 * derived classes fill in the content. Text takes a longer path: a fallback is shown first, and
 * later updates of the localized string pass through the same balancing and sizing.
 */
#include "behaviours/speech/bubble_sprites.h"

#include "behaviours/camera/camera_multi_target.h"
#include "engine/localization/localized_text.h"
#include "engine/tween/tween.h"

namespace quellor {

COMPONENT(OverheadSpeechSprite, Component, FIELDS(followedTransform, optionalCamera));
COMPONENT(TextSpeechBubbleSprite, OverheadSpeechSprite,
          FIELDS(bg, text, localizeStringEvent, message, allowAutomaticLineBreak));
ENUM(EmojiSpeechBubbleSprite::EmojiType, Scared, Angry, Hearts, Happy, HeartsBlowKiss, LaughHard, AngrySwearing,
     Content, Sleep, Crying, ExclamationMark, IceCream, Heart, Shhh, SadTear, BrokenHeart, Dog, Run, Soccer, Fire,
     StarEyes, Ring, QuestionMark, Sneeze, MusicNote, Baby, Meditate, Arrow);
COMPONENT(EmojiSpeechBubbleSprite, OverheadSpeechSprite, FIELDS(emojiImage, emojiType, emojiSprites));
COMPONENT(SpriteSpeechBubbleSprite, OverheadSpeechSprite, FIELDS(bg, fg, tail, sprite, width, height, color));
COMPONENT(ExclamationMarkSprite, Component);

namespace {

constexpr float POP_IN_SECONDS = 1.5f;
// Lengths in UTF-16 units: from 12 on a message is broken if automatic breaks are allowed,
// otherwise only from 19.
constexpr int SHORTEST_BROKEN = 12;
constexpr int SHORTEST_ALWAYS_BROKEN = 19;
constexpr int TWO_LINE_FONT_SIZE = 40;
constexpr float TEXT_MARGINS = 75;
constexpr float PICTURE_MARGINS = 50;

}  // namespace

Vec2 OverheadSpeechSprite::WorldToCanvasPosition(RectTransform& canvas, const Camera& camera, Vec3 position) {
    // The canvas position is measured from the pivot. With a pivot of (0.5, 0.5) and a canvas of
    // 800 by 600, the viewport point (0.75, 0.5) becomes (200, 0).
    return (Vec2(camera.worldToViewportPoint(position)) - canvas.pivot()) * canvas.size();
}

void OverheadSpeechSprite::OnCreate() {
    rectTransform = get<RectTransform>();
    canvasRectTransform = rectTransform->canvasRect();
}

void OverheadSpeechSprite::OnStart() {
    tween::scale(transform(), 1, POP_IN_SECONDS).from(0.f).ease(Ease::OutElastic);
}

Routine OverheadSpeechSprite::doFollow() {
    // Waits until the end of the frame, so that movement of the object and the camera in this
    // frame is included.
    co_await endOfFrame();
    // When the followed object is gone, the bubble stays at its last place.
    if (!followedTransform) co_return;
    lastPosition = followedTransform->position();
    rectTransform->setAnchoredPosition(
        WorldToCanvasPosition(*canvasRectTransform, *cameraOrMain(optionalCamera), lastPosition));
}

std::string balanceLines(const std::string& message, bool allowAutomaticLineBreak) {
    const int length = utf16Length(message);
    if (length < (allowAutomaticLineBreak ? SHORTEST_BROKEN : SHORTEST_ALWAYS_BROKEN)) return message;

    std::string balanced = message;
    // Line breaks already in the message are dropped, so the result has at most one. Shorter
    // messages, returned above, keep theirs.
    std::ranges::replace(balanced, '\n', ' ');
    int before = 0;
    // Finds the first word whose middle reaches half the length, and breaks before it. "The quick
    // brown fox" has length 19 and half 9: the words score 2, 7 and 13, so the break goes before
    // "brown". Positions are in bytes but lengths in UTF-16 units, and the two must not be mixed.
    for (size_t begin = 0; begin <= balanced.size();) {
        const size_t end = std::min(balanced.find(' ', begin), balanced.size());
        const int wordLength = utf16Length(std::string_view(balanced).substr(begin, end - begin));
        if (before + (wordLength + 1) / 2 >= length / 2) {
            // When the very first word reaches the half, there is no space before it to replace
            // and the text stays on one line.
            if (begin > 0) balanced[begin - 1] = '\n';
            break;
        }
        before += wordLength + 1;
        begin = end + 1;
    }
    return balanced;
}

void TextSpeechBubbleSprite::setMessage(const std::string& table, int64_t keyId, const std::string& fallback) {
    localizeStringEvent->setEnabled(false);
    // The fallback goes in at once, so the bubble has words before any localized string is
    // reported.
    updateText(fallback);
    // A key of 0 means there is no localized string, and the event stays disabled.
    if (keyId == 0) return;
    // The key is set before enabling, so the event does not start with the former one.
    localizeStringEvent->setString({table, keyId});
    localizeStringEvent->setEnabled(true);
}

void TextSpeechBubbleSprite::OnEnable() {
    localizeStringEvent->updated.add(this, &TextSpeechBubbleSprite::updateText);
}

void TextSpeechBubbleSprite::OnDisable() {
    if (localizeStringEvent) localizeStringEvent->updated.remove(this);
}

void TextSpeechBubbleSprite::updateText(const std::string& newMessage) {
    message = balanceLines(newMessage, allowAutomaticLineBreak);
    text->text = message;
    // Measured after the new text is assigned, since the width depends on it: a preferred width of
    // 200 makes the background 275 wide.
    bg->rectTransform().setWidth(text->preferredWidth() + TEXT_MARGINS);
    if (message.find('\n') != std::string::npos) text->fontSize = TWO_LINE_FONT_SIZE;
}

void EmojiSpeechBubbleSprite::OnStart() {
    // The override hides the base's start, which must be called for the bubble to pop in.
    OverheadSpeechSprite::OnStart();
    // The type's number is the index, so the list needs a sprite for each type used, in the order
    // of the enum.
    emojiImage->sprite = emojiSprites[static_cast<int>(emojiType)];
}

void SpriteSpeechBubbleSprite::OnStart() {
    OverheadSpeechSprite::OnStart();
    bg->color = tail->color = color;
    fg->sprite = sprite;
    fg->rectTransform().setSize({width, height});
    // The margin is the total for each direction, not for each side: a picture of 100 by 80 gets a
    // background of 150 by 130.
    bg->rectTransform().setSize(Vec2(width, height) + PICTURE_MARGINS);
}

}  // namespace quellor
