#pragma once

#include "engine/ui/button.h"
#include "game/prelude.h"

namespace quellor {

class IKProgressProvider;

enum class ContinueButtonType { Continue, Skip };

/// The base of what the in-level screen's continue and skip buttons do. Skip does the same, after a video.
class ContinueButtonBehavior : public Component {
public:
    virtual void handleButtonShown(Ref<Button>) {}
    virtual void handleButtonClicked(Ref<Button> button, ContinueButtonType type);
    /// The click has been granted.
    virtual void handleButtonClicked(Ref<Button> button);

    void hideAllGuidePointSprites();

protected:
    /// What each kind does with a granted click.
    virtual Routine doContinue() { co_return; }
    void advanceCurrentCutScene();
};

/// Ends the level's current step.
class AdvanceCutSceneContinueButtonBehavior : public ContinueButtonBehavior {
protected:
    Routine doContinue() override;
};

/// Ends an IK step, which first solves its pose.
class AdvanceIKCutSceneContinueButtonBehavior : public AdvanceCutSceneContinueButtonBehavior {
public:
    List<Ref<IKProgressProvider>> autoCompletionProgressProviders;
};

/// Ends a blend-shape step.
class AdvanceBlendShapeCutSceneContinueButtonBehavior : public ContinueButtonBehavior {
public:
    bool autocomplete = true;  ///< First slides every point to its solution.

protected:
    Routine doContinue() override;
};

/// Goes straight on to the next level.
class AdvanceLevelContinueButtonBehavior : public ContinueButtonBehavior {
public:
    using ContinueButtonBehavior::handleButtonClicked;
    /// Even when the step has been switched off before the video's reward arrived: the player has paid for it.
    void handleButtonClicked(Ref<Button> button) override;
};

}  // namespace quellor
