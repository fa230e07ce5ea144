#pragma once

#include "engine/ui/button.h"
#include "game/prelude.h"

namespace quellor {

class BlendShapeLevel;

class BlendShapeGameplayUI : public Component {
public:
    Ref<Button> storeButton;

    void updateGuidePoints(Ref<BlendShapeLevel> level);
    void hideContinueButton();
};

}  // namespace quellor
