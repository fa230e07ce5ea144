/*
 * Plays speech bubbles, a two-sided chat and a plain dialogue box in a running scene and checks
 * what they show as time passes. SpeechTest sets up the camera and the bubble canvas before each
 * of its tests; the tests then spawn speakers from YAML, advance the clock and look the results up
 * in the scene. Several checks sit just before or after a delay ends, so an added wait changes
 * what the later ones see. The line-breaking cases need no scene.
 */
#include "behaviours/camera/camera_multi_target.h"
#include "behaviours/speech/bubble_requesters.h"
#include "behaviours/speech/dialogue.h"
#include "support/gestures.h"
#include "support/scene_test.h"

namespace quellor {
namespace {

// Length counts characters, not bytes: "Hi, how are you" and "¡Qué día é!" both take 15 bytes in
// UTF-8, yet the second has 11 characters and stays whole, while "¡Qué día él!" with 12 is split.
// Without the automatic flag 15 characters stay on one line and 22 still break. A break already in
// the text may move, and a single word has no place for one.
TEST(BalanceLines, BreaksLongMessagesNearTheMiddle) {
    const struct {
        std::string message;
        bool automatic;
        std::string expected;
    } cases[] = {
        {"Hello there my dear friend", true, "Hello there\nmy dear friend"},
        {"Hi, how are you", true, "Hi, how\nare you"},
        {"Hi, how are you", false, "Hi, how are you"},
        {"Nice to meet you again", false, "Nice to meet\nyou again"},
        {"Nice\nto meet you again", true, "Nice to meet\nyou again"},
        {"Congratulations!", true, "Congratulations!"},
        {"¡Qué día él!", true, "¡Qué\ndía él!"},
        {"¡Qué día é!", true, "¡Qué día é!"},
    };
    for (const auto& [message, automatic, expected] : cases) EXPECT_EQ(balanceLines(message, automatic), expected);
}

class SpeechTest : public SceneTest {
protected:
    SpeechTest() {
        spawn("{tag: MainCamera, position: [0, 0, -10], components: [Camera, CameraMultiTarget]}");
        spawn(R"(
base: ui/canvas
components:
  - SpeechBubbleUI:
      emojiSpeechBubbleSpritePrefab: ui/bubbles/emoji
      textSpeechBubbleSpritePrefab: ui/bubbles/text
      spriteSpeechBubbleSpritePrefab: ui/bubbles/picture
      speechBubbleReferenceTransform: Reference
children:
  Reference: {components: [RectTransform]})");
    }
};

TEST_F(SpeechTest, EachBubbleFollowsItsSpeakerAndGoesWithIt) {
    // Each text leaves its brace open, so that the shared delay can be added behind it.
    for (const std::string requester : {"TextSpeechBubble: {message: Hi", "EmojiSpeechBubble: {type: Arrow",
                                        "SpriteSpeechBubble: {sprite: ui/icons/coin"}) {
        SCOPED_TRACE(requester);
        const Ref<Object> speaker = spawn("components: [" + requester + ", delayBeforeShowing: 0.5}]");
        advance(0.3f);
        // Switched off 0.3 s into a delay of 0.5 s: the pending bubble has to be dropped, so none
        // is there a second later.
        speaker->get<Component>()->setEnabled(false);
        advance(1);
        EXPECT_FALSE(findComponent<OverheadSpeechSprite>());

        speaker->get<Component>()->setEnabled(true);
        advance(2.1f);
        speaker->transform().setPosition({1, 2, 0});
        step();
        const Transform& bubble = findComponent<OverheadSpeechSprite>()->transform();
        // The factor (1, 1, 0) drops the depth, so that only the place on the screen is compared.
        EXPECT_THAT(bubble.position() * Vec3(1, 1, 0),
                    IsNear(Camera::main()->worldToScreenPoint({1, 2, 0}) * Vec3(1, 1, 0), 0.1f));
        EXPECT_THAT(bubble.localScale(), IsNear(Vec3(1)));

        destroy(speaker);
        advance(1.1f);
        EXPECT_FALSE(findComponent<OverheadSpeechSprite>());
    }
}

TEST_F(SpeechTest, TextBubbleFitsItsTranslation) {
    spawn(R"(
components:
  - TextSpeechBubble: {message: Unused}
  - SetSpeechBubbleText: {bubble: ., localizedString: Levels/freeBalloonsSpotted})");
    step(3);
    const auto bubble = findComponent<TextSpeechBubbleSprite>();
    EXPECT_EQ(bubble->text->text, "Ooh, free\nballoons!");
    EXPECT_EQ(bubble->text->fontSize, 40);

    // No step follows, so the bubble has to take the new text and width within this call.
    localization().selectLocale("es");
    EXPECT_EQ(bubble->text->text, "¡Anda,\nglobos gratis!");
    EXPECT_FLOAT_EQ(bubble->bg->rectTransform().size().x, bubble->text->preferredWidth() + 75);
}

TEST_F(SpeechTest, WiredAnswerHoldsTheChatUntilItIsReleasedOnce) {
    const auto chat = spawn<SpeechCutScene>(R"(
components: [BlendShapeLevel, InputManager]
children:
  Step:
    template: levels/common/chat_step
    components: [SpeechCutScene: {hisSpeechBubbles: [His0, His1], herSpeechBubbles: [Her0, Her1, Her2, Her3]}]
    children:
      His0: {template: levels/common/his_line}
      His1: {template: levels/common/his_line}
      Her0: {template: levels/common/her_line}
      Her1:
        template: levels/common/her_line
        components: [SpeechBubble: {advanceEvent: {target: /Cue, active: true}}]
      Her2: {template: levels/common/her_line, children: {Label: {components: [Text: Later]}}}
      Her3: {template: levels/common/her_line}
  Cue: {active: false}
  Done: {active: false, components: [CutScene]})");
    advance(1.4f);
    EXPECT_FALSE(at("Step/His0")->activeSelf());
    advance(0.2f);
    EXPECT_TRUE(at("Step/His0")->activeSelf());
    EXPECT_EQ(CameraMultiTarget::of()->Yaw, -10);

    // The bottom choice of the first round is Her1, whose advanceEvent switches Cue on. The chat
    // then waits: three seconds later the next choices are still hidden.
    tap(chat->bottomSelectionButton->rectTransform().screenCenter());
    advance(3);
    EXPECT_EQ(CameraMultiTarget::of()->Yaw, 10);
    EXPECT_TRUE(at("Cue")->activeSelf());
    EXPECT_FALSE(at("Step/Her1")->activeSelf());
    EXPECT_FALSE(at("Step/Choices")->activeSelf());

    // The second call must change nothing: the index ends at 1, not 2. The top choice is then
    // Her2, whose label reads "Later", as each round takes two of her lines.
    at<SpeechBubble>("Step/Her1")->forceAdvanceSpeechBubble();
    at<SpeechBubble>("Step/Her1")->forceAdvanceSpeechBubble();
    advance(2.2f);
    EXPECT_TRUE(at("Step/Her1")->activeSelf());
    EXPECT_EQ(chat->currentSpeechIndex, 1);
    EXPECT_EQ(at<Text>("Step/Choices/Top/Label")->text, "Later");
}

TEST_F(SpeechTest, DialogueManagerStaysOnItsLastLine) {
    const auto text = spawn<Text>(R"(
components: [Text, Animator, DialogueManager: {DialogueLines: [a, b], mytext: ., myAnimator: .}])");
    // Return moves from "a" to "b"; the third pass finds "b" again, because there is no further
    // line.
    for (const std::string expected : {"a", "b", "b"}) {
        step();
        EXPECT_EQ(text->text, expected);
        pressKey(Key::Return);
    }
}

}  // namespace
}  // namespace quellor
