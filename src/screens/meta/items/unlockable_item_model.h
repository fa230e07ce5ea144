#pragma once

#include "engine/localization/localization.h"
#include "game/prelude.h"

namespace quellor {

class ProgressionCircle;

/// A free prize of the main line, which the completion screen counts up to and then reveals.
class UnlockableItemModel : public DataAsset {
public:
    std::string itemId;
    std::string itemDisplayName;
    int levelIndexAtWhichItsUnlocked = 0;  ///< The level list sets this and the next.
    int numberOfStepsToUnlock = 0;
    Ref<Object> itemPrefab;  ///< Optional; its showcase.
    Ref<ProgressionCircle> optionalProgressionCirclePrefab;
    LocalizedString localizedDisplayName;  ///< The whole caption of the unlock.

    const std::string& ItemId() const { return itemId; }
    const std::string& ItemDisplayName() const { return itemDisplayName; }
    Ref<Object> ItemPrefab() const { return itemPrefab; }

    int firstLevelIndex() const { return levelIndexAtWhichItsUnlocked - numberOfStepsToUnlock + 1; }
    /// Whether winning that level is a step towards it.
    bool covers(int levelIndex) const {
        return levelIndex >= firstLevelIndex() && levelIndex <= levelIndexAtWhichItsUnlocked;
    }
};

/// On a list's entry: the item is unlocked by winning the level before it.
class UnlockableItemLevel : public Component {
public:
    Ref<UnlockableItemModel> unlockableItem;
};

}  // namespace quellor
