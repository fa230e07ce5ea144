#pragma once

#include "game/prelude.h"

namespace quellor {

class ChallengesLevelPackManager : public Component {
public:
    static inline Ref<ChallengesLevelPackManager> Instance;

    void addExclamationMark();
};

}  // namespace quellor
