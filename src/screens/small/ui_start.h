#pragma once

#include "engine/ui/text.h"
#include "screens/framework/ui_manager.h"

namespace quellor {

/// Shows the game's name over a loaded level until the player starts it.
class UIStart : public UIManager {
public:
    Ref<Text> titleText;

protected:
    void OnStart() override;
};

}  // namespace quellor
