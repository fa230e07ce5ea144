#pragma once

#include "screens/meta/packs/special_level_pack_manager.h"

namespace quellor {

class LoveStoryLevelPackManager : public SpecialLevelPackManager {
public:
    static inline Ref<LoveStoryLevelPackManager> Instance;

    int getHighestPurchasedIndex();
};

}  // namespace quellor
