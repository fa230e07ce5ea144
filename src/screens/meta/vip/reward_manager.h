#pragma once

#include "game/catalogue/level_definition.h"

namespace quellor {

class RewardDefinition : public LevelDefinition {};

class RewardManager : public Component {
public:
    static inline Ref<RewardManager> Instance;

    bool exclamationMark = false;

    void handleLevelAdvanced();
    Ref<RewardDefinition> getCurrentReward();
    bool isRewardAvailable(int index) const;
    void clearExclamationMark();
    void addExclamationMark();
};

}  // namespace quellor
