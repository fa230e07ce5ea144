#pragma once

#include "screens/framework/ui_manager.h"

namespace quellor {

class InternetRequiredUI : public UIManager {};

}  // namespace quellor
