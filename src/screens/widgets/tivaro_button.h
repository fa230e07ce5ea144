#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "game/prelude.h"

namespace quellor {

/// Fills the button on its object from left to right, and then presses it, or the one that declines its offer. The
/// seconds come from `FeatureFlags`; at 0 the button stays an ordinary one.
class TivaroButton : public Component {
public:
    Ref<Button> noThanksButton;
    float minimumDelay = 0;  ///< The countdown's shortest length.
    float delayBeforeTimer = 0;
    bool doNotShowNoThanksButtonForRv = true;
    bool allowClickNoThanks = true;  ///< The countdown ends on `noThanksButton`, which soon shows again.
    bool isReward = false;           ///< `noThanksButton` stays hidden.

    Ref<Button> button, targetButton;
    float duration = 0;
    bool timerEnabled = false;
    bool adCurrentlyShown = false;
    Ref<Image> cloneImage;
    Tween tween;

    void startTimer();
    void setNoThanksButtonVisible(bool visible);
    void startTween();
    void killTween() { std::exchange(tween, {}).kill(); }
    /// The fill stands still under an ad, and then takes its whole duration for the rest.
    void setAdCurrentlyShown(bool shown);
    /// Only while online, and while both it and this button are interactable.
    void click(const Ref<Button>& target);

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    void createFill(const Image& image);
    Routine doStartTimer();
    Routine doShowNoThanksButton();
};

}  // namespace quellor
