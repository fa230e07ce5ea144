/*
 * Turns key presses into typed commands and into shortcuts for levels, cut scenes and languages.
 * Each frame OnUpdate acts on the first key in its list that was pressed and ignores the rest.
 * Return hands the field's text to the listeners as a DebugConsoleEvent and stores it, and the up
 * arrow puts the stored text back for another go.
 */
#include "tools/console/debug_console.h"

#include "engine/input/input.h"
#include "engine/localization/localization.h"
#include "engine/storage/settings.h"
#include "game/flow/game_manager.h"
#include "posing/cutscene/cut_scene.h"
#include "posing/level/blend_shape_level.h"

namespace quellor {
namespace {

constexpr auto LAST_COMMAND_KEY = "LastDebugCommand";

void advanceCutScene() {
    if (const auto level = GameManager::Instance->level.as<BlendShapeLevel>())
        level->currentCutScene->advanceCutScene();
}

}  // namespace

COMPONENT(DebugConsole, Component);

void selectNextLocale() {
    const List<Locale>& locales = localization().locales();
    const std::string& selected = localization().selectedLocale().displayName;
    const auto found = std::ranges::find(locales, selected, &Locale::displayName);
    if (found == locales.end()) return;
    // With three locales and the last one selected, (2 + 1) % 3 gives 0, the first.
    localization().selectLocale(locales[int(std::distance(locales.begin(), found) + 1) % locales.count()].code);
}

void DebugConsole::OnUpdate() {
    const Input& keys = input();
    if (keys.wasPressed(Key::Return)) return sendCommand();
    if (keys.wasPressed(Key::Escape)) return inputField->focus();
    // Tab is kept for breaking into an editor, and there is none to break into.
    if (keys.wasPressed(Key::Tab)) return;
    if (keys.wasPressed(Key::UpArrow)) return void(inputField->text = settings().getString(LAST_COMMAND_KEY));
    if (keys.wasPressed(Key::RightArrow)) return GameManager::Instance->loadNextLevel();
    if (keys.wasPressed(Key::LeftArrow)) return GameManager::Instance->loadPrevLevel();
    if (keys.wasPressed(Key::RightCommand)) return selectNextLocale();
    if (keys.wasPressed(Key::DownArrow)) advanceCutScene();
}

void DebugConsole::sendCommand() const {
    DebugConsoleEvent command(inputField->text);
    events(command);
    // The exchange empties the field and yields the old text to be stored, so one command is
    // remembered, across runs of the console object as well.
    settings().setString(LAST_COMMAND_KEY, std::exchange(inputField->text, ""));
}

}  // namespace quellor
