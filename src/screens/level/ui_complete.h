#pragma once

#include "screens/framework/ui_manager.h"

namespace quellor {

class UIComplete : public UIManager {
public:
    bool showAdOnStart = false;
};

}  // namespace quellor
