/*
 * Runs a chat as a chain of routines, plus a simpler manager that steps through plain lines. His
 * line follows a typing bubble and may offer two answers; a click goes through advanceHerSpeech to
 * the chosen SpeechBubble, which loses the level, waits for an event or calls back at once. The
 * callback starts doShowHerLine, which raises currentSpeechIndex and starts his next line. That
 * index picks one of his lines and two of hers, so it has to stay put until the exchange is over.
 */
#include "behaviours/speech/dialogue.h"

#include "behaviours/camera/camera_multi_target.h"
#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "game/flow/game_manager.h"
#include "game/flow/level.h"
#include "game/util/transform_utils.h"
#include "posing/cutscene/completion_cut_scenes.h"
#include "screens/level/completion_customizations.h"

namespace quellor {

COMPONENT(SpeechBubble, Component, FIELDS(failWhenSelected, advanceEvent), ACTIONS(forceAdvanceSpeechBubble));
COMPONENT(SelfieSpeechBubble, SpeechBubble);
COMPONENT(SpeechCutScene, CutScene,
          FIELDS(hisTypingSpeechBubble, hisSpeechBubbles, herSpeechBubbles, topSelectionButton, bottomSelectionButton,
                 buttonCanvas, currentSpeechIndex, yawEffectAngle),
          ACTIONS(handleTopButtonClicked, handleBottomButtonClicked, advanceHisSpeech, advanceHerSpeech));
COMPONENT(DialogueManager, Component, FIELDS(DialogueLines, CurrentLine, mytext, myAnimator));

namespace {

constexpr float TYPING_SECONDS = 1.5f;
constexpr float ANSWER_SECONDS = 0.5f;
constexpr float FAILURE_DELAY = 1;
constexpr int CUSTOMIZATION_SEARCH_DEPTH = 3;

/// Wins the level at once, under its consoling title. False when it has no step to do that.
bool letThrough(const Level& level) {
    // The title is optional: without one the win still goes ahead.
    if (const auto title = find<TitleCompletionUICustomization>(level, CUSTOMIZATION_SEARCH_DEPTH, true)) {
        title->setEnabled(true);
    }
    const auto completion = find<LevelCompletionCutScene>(level, DEFAULT_SEARCH_DEPTH, true);
    if (!completion) return false;
    // Both delays are cleared before the object goes active, so that the cut scene starts with
    // them at zero.
    completion->delayBeforeShowingConfetti = 0;
    completion->delayBeforeCompletion = 0;
    completion->object().setActive(true);
    return true;
}

}  // namespace

// A failing line is dealt with first, so its advanceEvent is not raised and its continuation is
// dropped: the chat goes no further.
void SpeechBubble::advanceSpeechBubble(Callback<> continuation) {
    if (failWhenSelected) {
        // The continuation that would have shown this line is not called on this path, so it is
        // shown here.
        object().setActive(true);
        start(doFail());
    } else if (advanceEvent.wiredCount() == 0) {
        continuation();
    } else {
        // Stored before the event is raised, because a listener may call forceAdvanceSpeechBubble
        // during the call.
        lastActionCallbackToAdvanceSpeech = std::move(continuation);
        advanceEvent();
    }
}

void SpeechBubble::OnCreate() {
    rectTransform = get<RectTransform>();
    text = find<Text>(this, DEFAULT_SEARCH_DEPTH, true);
}

Routine SpeechBubble::doFail() {
    co_await seconds(FAILURE_DELAY);
    const Ref<Level> level = findLevelParent(this);
    if (!level) co_return;
    // With no fails in a row the level is lost. With one or more, letThrough is tried first, and
    // the level is still lost if that finds no completion step.
    if (GameManager::Instance->numberOfLevelFailsInARow > 0 && letThrough(*level)) co_return;
    level->finishLevelWithFailure();
}

void SpeechCutScene::advanceHerSpeech(int choiceIndex) {
    CameraMultiTarget::of()->Yaw = yawEffectAngle;
    answer(choiceIndex).advanceSpeechBubble({this, [this, choiceIndex] { start(doShowHerLine(choiceIndex)); }});
    // Hidden whichever way the answer goes. In the chain, the canvas comes back only after the
    // waits of doShowHerLine and doShowHisLine.
    buttonCanvas->object().setActive(false);
}

void SpeechCutScene::OnStart() {
    for (const Ref<SpeechBubble>& line : hisSpeechBubbles) line->object().setActive(false);
    for (const Ref<SpeechBubble>& line : herSpeechBubbles) line->object().setActive(false);
    hisTypingSpeechBubble->object().setActive(false);
    buttonCanvas->object().setActive(false);
    advanceHisSpeech();
}

Routine SpeechCutScene::doShowHisLine() {
    // Past his last line the chain simply stops.
    if (currentSpeechIndex >= hisSpeechBubbles.count()) co_return;
    const Ref<SpeechBubble> line = hisSpeechBubbles[currentSpeechIndex];
    hisTypingSpeechBubble->transform().setPosition(line->transform().position());
    hisTypingSpeechBubble->object().setActive(true);
    co_await seconds(TYPING_SECONDS);
    hisTypingSpeechBubble->object().setActive(false);
    line->object().setActive(true);
    // Both answers must exist. At index 1 they are items 2 and 3, so 2 * 1 + 1 = 3 has to be below
    // the count; with only three items nothing is offered and the chat rests on his line.
    if (2 * currentSpeechIndex + 1 < herSpeechBubbles.count()) offerChoices();
}

Routine SpeechCutScene::doShowHerLine(int choiceIndex) {
    answer(choiceIndex).object().setActive(true);
    co_await seconds(ANSWER_SECONDS);
    // Raised only after answer() has found her line, and before his next line is looked up.
    ++currentSpeechIndex;
    advanceHisSpeech();
}

void SpeechCutScene::offerChoices() {
    CameraMultiTarget::of()->Yaw = -yawEffectAngle;
    buttonCanvas->object().setActive(true);
    find<Text>(topSelectionButton)->text = answer(0).text->text;
    find<Text>(bottomSelectionButton)->text = answer(1).text->text;
}

void DialogueManager::OnStart() {
    CurrentLine = 0;
    showCurrentLine();
}

void DialogueManager::OnUpdate() {
    // With three lines, the press that makes CurrentLine 3 shows nothing new and the last line
    // stays up.
    if (input().wasPressed(Key::Return) && ++CurrentLine < DialogueLines.count()) showCurrentLine();
}

void DialogueManager::showCurrentLine() {
    mytext->text = DialogueLines[CurrentLine];
    myAnimator->setInteger("LineDialogue", CurrentLine);
}

}  // namespace quellor
