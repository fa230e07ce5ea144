#pragma once

#include <set>

#include "game/flow/game_manager.h"
#include "game/switches/feature_flags.h"
#include "support/gestures.h"
#include "support/scene_test.h"

namespace quellor {

/// The real game, booted through its boot scene, with a save of its own that starts empty.
class GameTest : public SceneTest {
protected:
    GameTest();

    /// Plays until the first level is up and uncovered. Call `settings()` and `device::configure` before it.
    void boot();
    /// Boots with these level templates as the main line.
    void bootWith(const std::vector<std::string>& levelPaths);
    /// Plays until the game scene's objects are created but have not started, so that their fields can be set.
    void bootToGameScene();
    /// Quits and begins a fresh run on the same save, ready to boot.
    void relaunch();

    /// Plays until `condition` holds, and answers whether it did within `limit` seconds.
    bool playUntil(const std::function<bool()>& condition, float limit = 20);
    /// Plays until no transition is left.
    void awaitLevel();
    /// Taps the middle of a widget.
    static void tapOn(const Ref<Component>& widget);
    /// Saves the screen as `name`.png in the folder that QUELLOR_PICTURES names, if it names one.
    static void saveShot(const std::string& name);

    static GameManager& game() { return *GameManager::Instance; }
    /// A level list that names these templates.
    static std::string listOf(const std::vector<std::string>& levelPaths);
    /// Every level template that a shipped list names, in the order of their paths.
    static std::set<std::string> shippedLevels();
};

}  // namespace quellor
