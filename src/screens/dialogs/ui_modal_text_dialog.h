#pragma once

#include "engine/localization/localization.h"
#include "screens/framework/ui_manager.h"

namespace quellor {

class UIModalTextDialog : public UIManager {
public:
    std::string modalId;

    void setMessage(const std::string& title, const std::string& message, bool success);
    void setMessage(const LocalizedString& title, const LocalizedString& message, bool success);
};

}  // namespace quellor
