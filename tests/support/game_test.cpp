/*
 * Boots the real game inside a scene test and steps its frames until it reaches a wanted state.
 * Both kinds of boot load the boot scene only while there is no GameManager, so a test can call
 * bootToGameScene, set fields, and then boot. Waits are counted in frames, not in real time, and a
 * boot that does not get there throws.
 */
#include "support/game_test.h"

#include "engine/storage/settings.h"
#include "game/catalogue/level_definition_list.h"
#include "screens/framework/ui_transition.h"
#include "support/drawing_test.h"

namespace quellor {
namespace {

// Searches the whole tree; the set merges a level that several lists name.
void collectLevelPaths(const Node& node, std::set<std::string>& paths) {
    if (node.isScalar() && node.text.starts_with("levels/")) paths.insert(node.text);
    for (const Node& item : node.items) collectLevelPaths(item, paths);
}

}  // namespace

GameTest::GameTest() {
    settings().open(scratchFolder() / "save");
}

void GameTest::relaunch() {
    restart();
    settings().open(scratchFolder() / "save");
}

void GameTest::bootToGameScene() {
    loadSceneNow("boot");
    if (!playUntil([] { return static_cast<bool>(GameManager::Instance); })) throwError("The game scene did not load");
}

void GameTest::boot() {
    if (!GameManager::Instance) bootToGameScene();
    // awaitLevel returns at once when there is no transition, so the scene's objects get a frame
    // to start in first.
    step();
    awaitLevel();
}

void GameTest::bootWith(const std::vector<std::string>& levelPaths) {
    if (!GameManager::Instance) bootToGameScene();
    const auto list = parseTemplate(listOf(levelPaths), "MainLine")->get<LevelDefinitionList>();
    GameManager& manager = game();
    // All five fields get the same list, so it does not matter which of them the flags choose.
    manager.levelsForVaryingProgression = manager.levelsWithWeddingPhotoShoot = list;
    manager.levelsCompatibilityV4Seed1 = manager.levelsCompatibilityV4Seed2 = manager.levelsCompatibilityV4Seed3 = list;
    boot();
}

std::string GameTest::listOf(const std::vector<std::string>& levelPaths) {
    std::string yaml = "components: [LevelDefinitionList]\nchildren:\n";
    for (const std::string& path : levelPaths)
        yaml += "  - {name: Entry, components: [LevelDefinition: " + path + "]}\n";
    return yaml;
}

std::set<std::string> GameTest::shippedLevels() {
    std::set<std::string> paths;
    for (const std::string& list : listResources("catalogue")) collectLevelPaths(loadYaml(list), paths);
    return paths;
}

bool GameTest::playUntil(const std::function<bool()>& condition, float limit) {
    // The default limit of 20 seconds makes 1200 frames. A condition that already holds costs
    // none.
    for (int frames = roundToInt(limit / FRAME_SECONDS); frames > 0 && !condition(); --frames) step();
    // Asked again because the last step may have fulfilled it; the condition must therefore bear
    // being called twice in a row.
    return condition();
}

void GameTest::awaitLevel() {
    if (!playUntil([] { return !findComponent<UITransition>(); })) throwError("The screen stays covered");
}

void GameTest::tapOn(const Ref<Component>& widget) {
    tap(widget->get<RectTransform>()->screenCenter());
}

void GameTest::saveShot(const std::string& name) {
    // Checked here too, to spare the screenshot when nobody wants it.
    if (std::getenv("QUELLOR_PICTURES")) keepPicture(service<Graphics>().screenshot(), name);
}

}  // namespace quellor
