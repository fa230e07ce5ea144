#pragma once

#include "screens/meta/packs/special_level_pack_manager.h"

namespace quellor {

class PoleDancingLevelPackManager : public SpecialLevelPackManager {
public:
    static inline Ref<PoleDancingLevelPackManager> Instance;
};

class CoupleDancingLevelPackManager : public SpecialLevelPackManager {
public:
    static inline Ref<CoupleDancingLevelPackManager> Instance;
};

class LovePosesLevelPackManager : public SpecialLevelPackManager {
public:
    static inline Ref<LovePosesLevelPackManager> Instance;

    static bool shouldUseMildLovePoses();
    void forceEnableMildLovePoses();
};

}  // namespace quellor
