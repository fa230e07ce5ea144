/*
 * Loads a level's template on first request and keeps it, after stamping it with the entry's index
 * and passing it to the pack's customization. Preloading waits for the files over several frames,
 * then takes the same path, so a later request finds the template in place.
 */
#include "game/catalogue/level_definition.h"

#include "game/catalogue/entry_markers.h"
#include "game/switches/feature_flags.h"

namespace quellor {
namespace {

constexpr float PRELOAD_LIMIT_SECONDS = 3;

}  // namespace

COMPONENT(LevelDefinition, Component, FIELDS(levelPrefabPath, levelPrefabb, levelIndex));

Ref<Level> LevelDefinition::getLevelPrefab() {
    if (!levelPrefabb) loadLevelFromPath();
    return levelPrefabb;
}

void LevelDefinition::loadLevelFromPath() {
    levelPrefabb = load<Level>(levelPrefabPath);
    initializeLevelPrefab(levelPrefabb);
}

void LevelDefinition::initializeLevelPrefab(const Ref<Level>& prefab) const {
    // After a failed load the template stays unset, so the next request tries again.
    if (!prefab) return;
    prefab->levelIndex = levelIndex;
    guard([&] { levelCustomizationFunc(prefab); });
}

Routine LevelDefinition::preloadLevel() {
    if (levelPrefabb) co_return;
    const float began = Time::now();
    const ResourceLoad files(levelPrefabPath);
    while (!files.isDone()) {
        if (Time::now() - began > PRELOAD_LIMIT_SECONDS) {
            logWarning("Preload is taking too long, returning now...");
            // Ends only the waiting: the template is still loaded below, without letting another
            // frame pass.
            break;
        }
        co_await nextFrame();
    }
    loadLevelFromPath();
    logInfo("Took {} to preload level", Time::now() - began);
}

void LevelDefinition::handleLevelInstanceCreated(const Ref<Level>& instance) {
    levelInstanceCustomizationFunc(instance);
    if (FeatureFlags::Instance && flags().autoSkipHardLevelOnLaunch && get<FixDropOff_RemoveLevel>()) {
        instance->object().add<DifficultLevel>();
    }
}

}  // namespace quellor
