#pragma once

#include "game/prelude.h"

namespace quellor {

class BlendShapeLevel;

class BlendShapeGameplayUI : public Component {
public:
    void updateGuidePoints(Ref<BlendShapeLevel> level);
    void hideContinueButton();
};

}  // namespace quellor
