/*
 * Shows the level number on start and pops up messages in upper case, which spring to full size,
 * stay for a second and fade out.
 */
#include "screens/level/ui_gameplay.h"

#include "engine/ui/widget_tweens.h"
#include "game/flow/game_manager.h"

namespace quellor {

COMPONENT(UIGameplay, UIManager, FIELDS(textMessage, levelIndexText, buttons, audioAdUnitAnchor),
          ACTIONS(showTextMessage));

void UIGameplay::OnStart() {
    fadeInAllImages(0.5f);
    if (levelIndexText) levelIndexText->text = std::to_string(GameManager::Instance->levelIndex);
}

void UIGameplay::showTextMessage(const std::string& text) {
    textMessage->text = toUpper(text);
    textMessage->object().setActive(true);
    // The last message's fade ended at alpha 0, so without this a second message would stay
    // invisible.
    textMessage->setAlpha(1);
    tween::sequence()
        .append(tween::scale(textMessage->transform(), 1.f, 0.75f).from(0.f).ease(Ease::OutElastic))
        .interval(1)
        .append(tween::fade(textMessage, 0, 0.25f));
}

}  // namespace quellor
