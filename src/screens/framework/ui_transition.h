#pragma once

#include "engine/tween/tween.h"
#include "screens/framework/ui_manager.h"

namespace quellor {

/// Covers the screen with a colour, runs an action behind it, uncovers and removes itself. Good for one use.
class UITransition : public UIManager {
public:
    using Action = std::function<Routine()>;

    Ref<Image> image;
    float transitionInDuration = 0.5f;
    float transitionOutDuration = 0.5f;
    Color color = Color::WHITE;  ///< Its alpha is that of the full cover.
    Sequence tween;

    virtual void transition(Action action);
    /// Runs the action's routine to its end, or to its error, and then lets the cover lift.
    virtual Routine doAction(Action action);

protected:
    void OnStart() override {}
    void runWhileCovered(Action action);
};

}  // namespace quellor
