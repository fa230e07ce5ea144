#pragma once

#include "game/prelude.h"

namespace quellor {

class UnlockableItemModel : public DataAsset {
public:
    int levelIndexAtWhichItsUnlocked = 0;
    int numberOfStepsToUnlock = 0;
};

class UnlockableItemLevel : public Component {
public:
    Ref<UnlockableItemModel> unlockableItem;
};

}  // namespace quellor
