/*
 * Fills the title from the game manager after the base screen has started.
 */
#include "screens/small/ui_start.h"

#include "game/flow/game_manager.h"

namespace quellor {

COMPONENT(UIStart, UIManager, FIELDS(titleText));

void UIStart::OnStart() {
    UIManager::OnStart();
    titleText->text = GameManager::Instance->gameName;
}

}  // namespace quellor
