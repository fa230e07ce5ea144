#pragma once

#include "screens/framework/ui_manager.h"

namespace quellor {

class StorySelectionUI : public UIManager {};

}  // namespace quellor
