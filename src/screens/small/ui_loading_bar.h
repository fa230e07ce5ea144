#pragma once

#include "screens/framework/ui_manager.h"

namespace quellor {

/// The loading screen: a logo, and a bar that fills by the clock or as it is told.
class UILoadingBar : public UIManager {
public:
    static constexpr auto progressImageName = "LevelProgressBar";

    Ref<RectTransform> progressBar;
    float progressBarWidth = 0;
    bool finished = false;
    float minProgress = 0;  ///< With `maxProgress`, the part of the bar that progress 0..1 covers.
    float maxProgress = 1;
    float progress = 0.1f;
    bool updateProgressBasedOnElapsedTime = true;
    float loadingDuration = 2;
    bool finishWhenProgressReachedOne = true;
    Ref<Image> logo;
    bool animateLogo = false;

    /// Past 1, the screen may close.
    void setProgress(float value);
    void zoominAndCallback(Callback<> callback);

protected:
    void OnStart() override;
    void OnUpdate() override;
};

}  // namespace quellor
