#pragma once

#include "game/prelude.h"

namespace quellor {

class SpecialAdProgressionItemModel : public DataAsset {
public:
    int maxStepCount = 0;
    int levelIndexAtWhichItsUnlocked = 0;
    int numberOfStepsToUnlock = 0;
    int numberOfSkippedSteps = 0;
    bool mildObjectionableContent = false;

    static Ref<SpecialAdProgressionItemModel> tryGetAvailableSpecialAdProgression();
    bool shouldSkip();
};

class SpecialAdProgressionItemLevel : public Component {
public:
    Ref<SpecialAdProgressionItemModel> progressionItem;

    bool shouldBeIgnored();
};

}  // namespace quellor
