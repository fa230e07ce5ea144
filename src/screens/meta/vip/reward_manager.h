#pragma once

#include "game/catalogue/level_definition.h"

namespace quellor {

class RewardDefinition : public LevelDefinition {};

class RewardManager : public Component {
public:
    static inline Ref<RewardManager> Instance;

    void handleLevelAdvanced();
    Ref<RewardDefinition> getCurrentReward();
    void addExclamationMark();
};

}  // namespace quellor
