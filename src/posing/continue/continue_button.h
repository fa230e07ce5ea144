#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/text.h"
#include "game/prelude.h"

namespace quellor {

/// A button that waits past the right edge of the screen, and slides in far enough to show its text.
class ContinueButton : public Component {
public:
    Ref<Text> text;
    Tween rolloutTween;
    float offsetX = 0;  ///< How much more than the text comes into view.

    void onUpdate(const std::string&) { start(doRollout()); }

protected:
    void OnStart() override;

private:
    Routine doRollout();
    float calculateTargetAnchoredX();
};

}  // namespace quellor
