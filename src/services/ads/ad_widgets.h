#pragma once

#include "engine/ui/text.h"
#include "screens/framework/ui_manager.h"

namespace quellor {

/// Tries an interstitial whenever it is enabled.
class ShowInterstitialAd : public Component {
protected:
    void OnEnable() override;
};

/// Switches a component off, for good, once a full-screen ad shows.
class DisableWhenAdDisplayed : public Component {
public:
    Ref<Component> component;
    bool wasDisabled = false;

protected:
    void OnUpdate() override;
};

/// Marks a level whose ending an ad would spoil.
class DoNotShowAdAtCompletion : public Component {};

/// The popup that rises from a video button when there is no video, and sinks away again.
class AdNotReadyFeedback : public Component {
public:
    Ref<Graphic> shadow;

protected:
    void OnStart() override;
};

/// The panel that takes the place of real ads under `useMockAds`.
class MockAdUI : public UIManager {
public:
    static inline int counter = 0;

    float delayBetweenAds = 20;  ///< The life of its locks.
    Ref<Text> text;
    std::string title;

    void handleClose();

protected:
    void OnCreate() override { addLock(); }
    void OnStart() override;

private:
    void addLock() const;
};

}  // namespace quellor
