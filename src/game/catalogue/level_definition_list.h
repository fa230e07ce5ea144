#pragma once

#include "game/catalogue/level_definition.h"
#include "game/util/generator.h"

namespace quellor {

class SpecialAdProgressionItemModel;
class UnlockableItemModel;

/// The entries on an object and its children, in play order: filtered by their markers, and numbered from 1.
class LevelDefinitionList : public Generator {
public:
    List<Ref<LevelDefinition>> levelDefinitions;
    List<Ref<UnlockableItemModel>> unlockableItems;
    List<Ref<SpecialAdProgressionItemModel>> specialAdProgressionItems;
    List<int> levelOrder;  ///< For each position, the index of the entry that is played there; may be empty.

    void generate() override {}
    void clearGenerated() override {}

    void initialize();
    /// Builds the list, unless it holds entries already.
    void lazyInitializeList();
    /// Wraps past the end; unset below 1.
    Ref<LevelDefinition> getLevelDefinition(int indexToLoad);
    Ref<Level> getLevel(int indexToLoad);
    const List<Ref<LevelDefinition>>& getLevels();
    /// Valid once the list is built.
    int getLevelCount() const { return levelDefinitions.count(); }
    void setLevelOrder(List<int> order);

private:
    void filterEntries();
    void registerUnlockableItems();
    void registerProgressionItems();
};

}  // namespace quellor
