#pragma once

#include "game/catalogue/level_definition_list.h"

namespace quellor {

/// Reorders a list from a short string, in which each pair of characters moves one entry.
class LevelOrderConfigurator {
public:
    struct LevelOrderSwap {
        int fromIndex = 0;
        int toIndex = 0;
    };

    /// A faulty string is logged and changes nothing.
    static void configureLevelOrder(LevelDefinitionList& list, const std::string& levelOrderString);
    /// A to Z, a to z, then the digits and the seven signs after them; -1 for any other.
    static int asciiToLevelIndex(int ascii);
    /// Throws, changing nothing, on a position outside the list.
    static void performLevelOrderSwap(const List<LevelOrderSwap>& swaps, LevelDefinitionList& list);
};

}  // namespace quellor
