#pragma once

#include "engine/ui/rect_transform.h"
#include "game/prelude.h"

namespace quellor {

class ProgressProvider;

/// The in-level progress bar, between this level's number and the next. It finds its parts by name.
class ProgressManager : public Component {
public:
    static constexpr auto progressBarContainerName = "ProgressBarContainer";
    static constexpr auto progressImageName = "LevelProgressBar";
    static constexpr auto fromLevelTextName = "FromLevel";
    static constexpr auto toLevelTextName = "ToLevel";

    Ref<RectTransform> progressBarContainer;
    Ref<RectTransform> progressBarFill;
    float progressBarWidth = 0;
    Ref<ProgressProvider> progressProvider;

    /// The bar is hidden without one.
    void setProgressProvider(Ref<ProgressProvider> provider);
    /// Measures the fill and writes the level numbers.
    void handleLevelStarted();

protected:
    void OnCreate() override;
    void OnUpdate() override;
};

}  // namespace quellor
