/*
 * Builds one row for each titled level up to the player's current one, then glides through the
 * list. The start routine adds the rows, sizes their container to fit and scrolls after the frame
 * has ended. A row press replays its level and the exit button goes on to the next one. Both must
 * first win spendInput, so one visit leads to one transition.
 */
#include "screens/selection/level_selection_ui.h"

#include "engine/tween/tween.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/scroll_view.h"
#include "game/catalogue/level_definition_list.h"
#include "game/flow/game_manager.h"
#include "screens/selection/level_definition_title.h"
#include "services/ads/stravon_ad_manager.h"

namespace quellor {

COMPONENT(LevelDefinitionTitle, Component, FIELDS(title, localizedTitle));
COMPONENT(LevelSelectionButton, Component, FIELDS(button, numberText, text, titleLocalizeStringEvent));
COMPONENT(LevelSelectionUI, UIManager, FIELDS(buttonPrefab, scrollRect, buttonContainer), ACTIONS(handleExitClick));

void LevelSelectionButton::setTitle(const LevelDefinitionTitle& title) {
    setTitle(title.localizedTitle, title.title);
}

void LevelSelectionButton::setTitle(const LocalizedString& localized, const std::string& fallback) {
    // Only one source sets the text: the localizer when there is a localized title, else the
    // fallback with the localizer switched off.
    titleLocalizeStringEvent->setEnabled(static_cast<bool>(localized));
    if (localized) {
        titleLocalizeStringEvent->setString(localized);
    } else {
        text->text = fallback;
    }
}

Routine LevelSelectionUI::OnStartRoutine() {
    co_await nextFrame();
    if (!GameManager::Instance->levels) co_return;
    addRows();
    // A normalized position depends on the content's height, which addRows has just changed.
    co_await endOfFrame();
    if (GameManager::Instance->isLevelsLooped()) co_return;
    const auto scrollTo = [this](float position) { scrollRect->setNormalizedPosition(position); };
    // Runs from one end of the list to the other; the elastic ease overshoots before it settles.
    tween::between(this, 1, 0, 1, scrollTo).ease(Ease::OutElastic);
}

void LevelSelectionUI::addRows() {
    const GameManager& game = *GameManager::Instance;
    float height = buttonContainer->padding.top + buttonContainer->padding.bottom;
    // Numbers start at 1 and stop at the list's end: at level 130 of 100, the rows end at 100.
    for (int number = 1; number <= std::min(game.levelIndex, game.levels->getLevelCount()); ++number) {
        const Ref<LevelDefinition> entry = game.levels->getLevelDefinition(number);
        // A skipped level keeps its number: if 2 has no title, the rows read 1 and 3.
        if (!entry || !entry->get<LevelDefinitionTitle>()) continue;
        addRow(entry, number);
        // With padding 20 and 20, spacing 10 and rows 100 high, three rows give 40 + 3 * 110 =
        // 370.
        height += buttonContainer->spacing + buttonPrefab->get<RectTransform>()->size().y;
    }
    buttonContainer->rectTransform().setHeight(height);
}

void LevelSelectionUI::addRow(const Ref<LevelDefinition>& entry, int number) {
    const Ref<LevelSelectionButton> row = instantiate(buttonPrefab, buttonContainer->transform());
    row->setTitle(*entry->get<LevelDefinitionTitle>());
    row->numberText->text = std::to_string(number);
    // The lambda holds its own reference to the entry, since it outlives the loop that found it.
    row->button->onClick.add(this, [this, entry] {
        if (spendInput()) GameManager::Instance->replayLevel(entry);
    });
}

void LevelSelectionUI::handleExitClick() {
    if (!spendInput()) return;
    GameManager::Instance->transitionToNextLevel(true, StravonAdManager::Instance->requireAdWhenNavigatingToNextLevel);
}

}  // namespace quellor
