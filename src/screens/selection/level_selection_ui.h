#pragma once

#include "screens/framework/ui_manager.h"

namespace quellor {

class LevelSelectionUI : public UIManager {};

}  // namespace quellor
