#pragma once

#include "screens/framework/ui_manager.h"
#include "screens/meta/advertising/special_ad_progression_item_model.h"

namespace quellor {

class SpecialLevelAdProgressionUI : public UIManager {
public:
    Ref<SpecialAdProgressionItemModel> specialAdProgressionItemModel;
    bool showAdOnStart = false;
};

}  // namespace quellor
