#pragma once

#include "screens/framework/ui_manager.h"

namespace quellor {

class SpecialLevelAdUI : public UIManager {
public:
    enum class SpecialLevelAd {
        PoleDancing,
        LovePoses,
        SquidChallenge,
        CrateChallenge,
        CoupleDancing,
        LoveStory,
        WeddingPhotoShoot
    };

    SpecialLevelAd specialLevelAd = SpecialLevelAd::PoleDancing;
};

}  // namespace quellor
