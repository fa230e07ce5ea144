#pragma once

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "posing/cutscene/cut_scene.h"

namespace engine {
class Animator;
}

namespace quellor {

/// One line of a `SpeechCutScene`. Leave its object active in the template: the cut scene hides it.
class SpeechBubble : public Component {
public:
    Ref<RectTransform> rectTransform;
    Ref<Text> text;
    /// The wrong answer. It loses the level, but wins it for a player who has just lost it.
    bool failWhenSelected = false;
    /// When wired, the conversation waits for `forceAdvanceSpeechBubble`.
    Event<> advanceEvent;
    Callback<> lastActionCallbackToAdvanceSpeech;

    /// What choosing this line does.
    virtual void advanceSpeechBubble(Callback<> continuation);
    void forceAdvanceSpeechBubble() { std::exchange(lastActionCallbackToAdvanceSpeech, nullptr)(); }

protected:
    void OnCreate() override;

private:
    Routine doFail();
};

/// A line that ends the conversation when chosen.
class SelfieSpeechBubble : public SpeechBubble {
public:
    void advanceSpeechBubble(Callback<>) override {}
};

/// A chat: he writes a line, and the player picks her answer from two. Something else has to advance this step.
class SpeechCutScene : public CutScene {
public:
    Ref<SpeechBubble> hisTypingSpeechBubble;
    List<Ref<SpeechBubble>> hisSpeechBubbles;
    List<Ref<SpeechBubble>> herSpeechBubbles;  ///< Two for each exchange: the top choice, then the bottom one.
    Ref<Button> topSelectionButton;
    Ref<Button> bottomSelectionButton;
    Ref<Canvas> buttonCanvas;
    int currentSpeechIndex = 0;
    float yawEffectAngle = 10;  ///< The camera swings to minus this for a choice, and to plus this after it.

    void handleTopButtonClicked() { advanceHerSpeech(0); }
    void handleBottomButtonClicked() { advanceHerSpeech(1); }
    void advanceHisSpeech() { start(doShowHisLine()); }
    void advanceHerSpeech(int choiceIndex);
    /// Her line for a choice of the current exchange.
    SpeechBubble& answer(int choiceIndex) const { return *herSpeechBubbles[2 * currentSpeechIndex + choiceIndex]; }

protected:
    void OnStart() override;

private:
    Routine doShowHisLine();
    Routine doShowHerLine(int choiceIndex);
    void offerChoices();
};

/// Shows one line after another, at each press of Return, and tells an animator which it is.
class DialogueManager : public Component {
public:
    List<std::string> DialogueLines;
    int CurrentLine = 0;
    Ref<Text> mytext;
    Ref<Animator> myAnimator;

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    void showCurrentLine();
};

}  // namespace quellor
