#pragma once

#include "screens/store/ui_store_panel.h"

namespace quellor {

class VIPStorePanel : public UIStorePanel {};

}  // namespace quellor
