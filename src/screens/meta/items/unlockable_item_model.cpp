/*
 * Registers the free-prize asset and the component that ties a prize to a level entry, naming the
 * fields of each.
 */
#include "screens/meta/items/unlockable_item_model.h"

#include "screens/level/progression_panel.h"

namespace quellor {

DATA_ASSET(UnlockableItemModel, DataAsset,
           FIELDS(itemId, itemDisplayName, levelIndexAtWhichItsUnlocked, numberOfStepsToUnlock, itemPrefab,
                  optionalProgressionCirclePrefab, localizedDisplayName));
COMPONENT(UnlockableItemLevel, Component, FIELDS(unlockableItem));

}  // namespace quellor
