#pragma once

#include "screens/framework/ui_manager.h"

namespace quellor {

class UIGameplay : public UIManager {};

}  // namespace quellor
