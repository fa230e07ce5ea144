/*
 * Decodes a string of character pairs into moves, each taking an entry from one position to
 * another. The whole string is decoded before anything moves, so a faulty pair leaves the list
 * untouched. The moves then run on a list of positions, which becomes the level list's order.
 */
#include "game/catalogue/level_order_configurator.h"

#include <numeric>

namespace quellor {

void LevelOrderConfigurator::configureLevelOrder(LevelDefinitionList& list, const std::string& levelOrderString) {
    logInfo("Configuring level order for hash: {}", levelOrderString);
    if (levelOrderString.size() % 2 != 0) return logError("Unrecognized level order swap string! {}", levelOrderString);
    List<LevelOrderSwap> swaps;
    for (size_t i = 0; i < levelOrderString.size(); i += 2) {
        const LevelOrderSwap swap{asciiToLevelIndex(levelOrderString[i]), asciiToLevelIndex(levelOrderString[i + 1])};
        if (swap.fromIndex < 0 || swap.toIndex < 0) {
            return logError("Unrecognized level order swap indexes! {}", levelOrderString);
        }
        swaps.push_back(swap);
    }
    performLevelOrderSwap(swaps, list);
}

int LevelOrderConfigurator::asciiToLevelIndex(int ascii) {
    if (ascii >= 'A' && ascii <= 'Z') return ascii - 'A';
    if (ascii >= 'a' && ascii <= 'z') return ascii - 'a' + 26;
    if (ascii >= '0' && ascii <= '@') return ascii - '0' + 52;
    return -1;
}

void LevelOrderConfigurator::performLevelOrderSwap(const List<LevelOrderSwap>& swaps, LevelDefinitionList& list) {
    if (swaps.empty()) return;
    // The list must be built already, since asking for its count does not build it.
    List<int> order(list.getLevelCount());
    // Starts from the natural order, not from one set earlier, so repeated calls do not add up.
    std::iota(order.begin(), order.end(), 0);
    for (const LevelOrderSwap& swap : swaps) {
        // Each move works on the result of those before it. With four entries, "AC" turns 0 1 2 3
        // into 1 2 0 3.
        const int moved = order[swap.fromIndex];
        order.removeAt(swap.fromIndex);
        order.insertAt(swap.toIndex, moved);
        logInfo("Performing level swap. From {} to {} (item: {})", swap.fromIndex, swap.toIndex, moved);
    }
    list.setLevelOrder(std::move(order));
}

}  // namespace quellor
