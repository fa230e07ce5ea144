#pragma once

#include "posing/continue/continue_button_behaviors.h"

namespace quellor {

/// Offers a way past the step that it is under, once the player has been at it for a while: skip when there is a
/// video to watch, or else, later, continue.
class ShowContinueButtonWithDelay : public Component {
public:
    float skipDelay = 0;
    float additionalDelayIfSkipUnavailable = 0;
    Ref<ContinueButtonBehavior> behavior;
    bool allowSkipButton = true;

    void showButton(ContinueButtonType type);
    void hideButton();

protected:
    Routine OnStartRoutine() override;
    void OnDisable() override { hideButton(); }

private:
    void applySwitches();
    float delayWithoutSkip() const;
};

/// Lets the switch `vipContinueButtonSeconds` replace the second delay of the timer beside it.
class ABOverrideContinueButtonBehaviorDelay : public Component {
protected:
    void OnCreate() override;
};

}  // namespace quellor
