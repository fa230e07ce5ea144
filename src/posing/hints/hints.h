#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "game/prelude.h"

namespace quellor {

class GuidePointSprite;

/// On the in-level screen of an early IK level, offers a hint after a while: a finger that slides from a circle to
/// where it has to go, for one point after another.
class FingerHintUI : public Component {
public:
    Ref<Button> fingerHintButton;
    Ref<Image> fingerImage;  ///< Anchored at the canvas's centre, with its pivot on the fingertip.
    Ref<GuidePointSprite> followedGuidePointSprite;
    bool moving = false;

    void showHint();
    bool isFingerHintApplicableToCurrentLevel() const;

protected:
    Routine OnStartRoutine() override;
    void OnUpdate() override;

private:
    List<Ref<GuidePointSprite>> circles() const;
    void followFirstCircle();
    void slide();
    void lookAgain();

    bool following = false;  ///< Stays set when the circle is destroyed.
    Tween sliding;
};

/// Fades the widgets on and below it out at the player's first touch, and then deactivates them.
class FadeOutAfterFirstTouch : public Component {
public:
    float delay = 0;
    bool fadingOut = false;

protected:
    void OnUpdate() override;

private:
    Routine doFadeOut();
};

}  // namespace quellor
