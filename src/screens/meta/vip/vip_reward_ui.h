#pragma once

#include "screens/framework/ui_manager.h"

namespace quellor {

class VIPRewardUI : public UIManager {
public:
    bool showAdOnStart = false;
};

}  // namespace quellor
