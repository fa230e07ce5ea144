#pragma once

#include "engine/ui/button.h"
#include "screens/framework/ui_manager.h"

namespace quellor {

/// Blocks the game until the device is online again. It may offer the crate challenge as a way out.
class InternetRequiredUI : public UIManager {
public:
    static inline bool isInternetRequiredUiDisplayed = false;

    Ref<Button> offlineChallengeButton;

    void handleOfflineChallengeButtonClick();

protected:
    void OnStart() override;

private:
    Routine monitorConnection();
    void presentChallengeButton();
    void close();
};

}  // namespace quellor
