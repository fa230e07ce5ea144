#pragma once

#include "game/prelude.h"

namespace quellor {

enum class ContinueButtonType { Continue, Skip };

/// Offers a way past the step that it is under, once the player has been at it for a while.
class ShowContinueButtonWithDelay : public Component {
public:
    void showButton(ContinueButtonType type);
};

}  // namespace quellor
