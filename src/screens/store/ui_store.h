#pragma once

#include "screens/framework/ui_manager.h"

namespace quellor {

class UIStore : public UIManager {};

}  // namespace quellor
