#pragma once

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "screens/level/ui_complete.h"

namespace quellor {

class ProgressionPanel;

class BlendShapeCompleteUI : public UIComplete {
public:
    Ref<Text> titleText;
    Ref<Button> continueButton;
    Ref<ProgressionPanel> progressionPanel;
};

}  // namespace quellor
