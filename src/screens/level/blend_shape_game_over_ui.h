#pragma once

#include "engine/localization/localization.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "screens/framework/ui_manager.h"

namespace quellor {

/// The screen after a loss: try again, skip the level for a video, or leave a special level.
class BlendShapeGameOverUI : public UIManager {
public:
    Ref<Button> skipButton;
    Ref<Object> exitButtonPanel;
    Ref<Text> titleText;  ///< The line that a level may replace.

    void handleSkipButtonClicked();
    void handleRewardGranted();
    void handleExitClick();
    /// `fallback` only on a subtitle that is not localized; a localized one keeps its own text unless given an entry.
    void setSubtitle(const LocalizedString& localizedString, const std::string& fallback);

protected:
    void OnStart() override;
};

}  // namespace quellor
