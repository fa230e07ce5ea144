#pragma once

#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "screens/framework/ui_manager.h"
#include "services/ads/ad_locks.h"

namespace quellor {

/// Says once a second why an ad would or would not show, and drains two bars with the running cool-downs.
class AdManagerDebugUI : public UIManager {
public:
    Ref<RectTransform> fg, audioFg;  ///< The bars, stretched across their tracks.
    Ref<Text> text, audioText;
    float barWidth = 0;
    Ref<AdLock> adLock;  ///< The newest of each kind.
    Ref<AudioAdLock> audioAdLock;

    void setBarVisible(bool visible) const { fg->object().setActive(visible); }
    void setAudioBarVisible(bool visible) const { audioFg->object().setActive(visible); }
    /// 0 is a full bar and 1 an empty one. It stays full while the game has just started.
    void setProgress(RectTransform& bar, float progress) const;

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    Routine doMonitorAdLock();
    void refresh();
};

/// Binds six sliders to the live haptic scales for as long as it is open. Nothing is saved but by its Save button.
class HapticSensitivityDebugUI : public UIManager {
public:
    Ref<Slider> intensitySlider, sharpnessSlider, intensityRangeSlider, sharpnessRangeSlider, progressChangeDeltaSlider,
        maxProgressBacklogSlider;
    Ref<Text> intensityText, sharpnessText, intensityRangeText, sharpnessRangeText, progressChangeDeltaText,
        maxProgressBacklogText, registrationIndexText;
    int currentIndex = 0;  ///< The tuning set that the sliders were loaded from.

    /// The sliders take the live scales.
    void load();
    void updateText() const;
    void handleSaveClick();
    void handleNextClick();
    void handlePrevClick();

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    struct Binding {
        const char* label;
        float& scale;
        Slider& slider;
        Text& text;
        float magnification = 1;
    };

    std::array<Binding, 6> bindings() const;
    void select(int index);
};

}  // namespace quellor
