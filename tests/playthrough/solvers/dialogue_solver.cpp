#include "behaviours/speech/dialogue.h"
#include "game/util/transform_utils.h"
#include "playthrough/player.h"

namespace quellor {
namespace {

/// Taps an answer that does not lose the level, whenever two are on offer.
bool answerKindly(Player& player, Level& level) {
    const Ref<SpeechCutScene> chat = find<SpeechCutScene>(level);
    if (!chat || !chat->hasStarted() || !chat->buttonCanvas->isActiveAndEnabled()) return false;
    player.wait(0.5f);
    player.takeShot(formatText("a-choice{}", chat->currentSpeechIndex + 1));
    player.press(chat->answer(0).failWhenSelected ? chat->bottomSelectionButton : chat->topSelectionButton);
    return true;
}

ENGINE_AT_STARTUP = Player::addSolver(answerKindly);

}  // namespace
}  // namespace quellor
