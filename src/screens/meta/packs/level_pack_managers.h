#pragma once

#include "screens/meta/packs/special_level_pack_manager.h"

namespace quellor {

class PoleDancingLevelPackManager : public SpecialLevelPackManager {
public:
    static inline Ref<PoleDancingLevelPackManager> Instance;

protected:
    void OnCreate() override { Instance = this; }
};

/// Shows its mark once to installs that are older than the pack.
class CoupleDancingLevelPackManager : public SpecialLevelPackManager {
public:
    static inline Ref<CoupleDancingLevelPackManager> Instance;

protected:
    void OnCreate() override { Instance = this; }
    void OnStart() override;
};

/// Has a second, milder list that an experiment can switch to until the game closes.
class LovePosesLevelPackManager : public SpecialLevelPackManager {
public:
    static inline Ref<LovePosesLevelPackManager> Instance;
    static constexpr auto SHOULD_USE_MILD_LOVE_POSES_CONFIG = "shouldUseMildLovePoses";

    Ref<LevelDefinitionList> regularLevelDefinitionList, mildAlternateLevelDefinitionList;

    static bool shouldUseMildLovePoses() { return false; }
    void forceEnableMildLovePoses() { switchList(true); }
    void cancelMildLovePoses() { switchList(false); }

protected:
    void OnCreate() override { Instance = this; }

private:
    void switchList(bool mild);
};

}  // namespace quellor
