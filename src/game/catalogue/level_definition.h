#pragma once

#include "game/flow/level.h"

namespace quellor {

/// One entry of a level list: where the level's template is, and how a pack adjusts it.
class LevelDefinition : public Component {
public:
    Ref<Level> levelPrefabb;  ///< The template, once it is loaded.
    std::string levelPrefabPath;
    Callback<Ref<Level>> levelInstanceCustomizationFunc;  ///< Given every new instance.
    Callback<Ref<Level>> levelCustomizationFunc;          ///< Given the template, when it is loaded.
    int levelIndex = 0;                                   ///< Its place in its list, from 1.

    /// Unset when the template cannot be loaded.
    Ref<Level> getLevelPrefab();
    void initializeLevelPrefab(const Ref<Level>& prefab) const;
    /// Loads the template in the background, for three seconds at most.
    Routine preloadLevel();
    virtual void handleLevelInstanceCreated(const Ref<Level>& instance);

private:
    void loadLevelFromPath();
};

}  // namespace quellor
