/*
 * Sorts the chapter tiles into played, current and locked by comparing their position with the
 * story manager's current index. Only tiles up to the current one get a click handler, which
 * replays that chapter. Chapter clicks and the exit button share spendInput, so one of them wins.
 */
#include "screens/selection/story_selection_ui.h"

#include "game/flow/game_manager.h"
#include "game/util/color_utils.h"
#include "game/util/transform_utils.h"
#include "screens/meta/packs/love_story_level_pack_manager.h"

namespace quellor {

COMPONENT(StorySelectionButton, Component, FIELDS(button, lockIcon, bgImage, titleBg, titleText, checkmark),
          ACTIONS(setLocked));
COMPONENT(StorySelectionUI, UIManager, ACTIONS(handleExitClick));

void StorySelectionButton::setLocked(bool) {
    bgImage->color = ColorUtils::Hex("0x6D6D6D");
    lockIcon->object().setActive(true);
    titleBg->object().setActive(false);
    titleText->object().setActive(false);
}

Routine StorySelectionUI::OnStartRoutine() {
    co_await nextFrame();
    // A tile's place in this list is its chapter number, so the order of the tiles on the screen
    // must match the story.
    buttons = findAll<StorySelectionButton>(this);
    const int current = LoveStoryLevelPackManager::Instance->currentLevelIndex;
    for (int chapter = 0; chapter < buttons.count(); ++chapter) {
        StorySelectionButton& tile = *buttons[chapter];
        // With current at 2, tiles 0 and 1 are ticked, 2 is open without a tick, and 3 onwards are
        // locked and get no handler.
        if (chapter > current) {
            tile.setLocked(true);
            continue;
        }
        tile.button->onClick.add(this, [this, chapter] { handleChapterClick(chapter); });
        if (chapter < current) tile.checkmark->setActive(true);
    }
}

void StorySelectionUI::handleChapterClick(int chapter) {
    LoveStoryLevelPackManager& story = *LoveStoryLevelPackManager::Instance;
    // A spare tile leads nowhere, and must not use up the screen's one click.
    if (story.doesRewardExist(chapter) && spendInput()) story.replayStoryLevel(chapter);
}

void StorySelectionUI::handleExitClick() {
    if (!spendInput()) return;
    GameManager::Instance->transitionToNextLevel(true, StravonAdManager::Instance->requireAdWhenNavigatingToNextLevel);
}

}  // namespace quellor
