#pragma once

#include <string>

namespace quellor {

/// Draws, once for each install, whether it belongs to a sample.
class RandomPlayerSampler {
public:
    float probability;  ///< The share of installs to choose, 0..1.
    std::string persistenceKey;
    bool randomChosenPlayerWithoutHalloweenABTest = false;

    RandomPlayerSampler(std::string persistenceKey, float probability)
        : probability(probability), persistenceKey(std::move(persistenceKey)) {}

    static int chosenAsIndex(bool chosen) { return chosen ? 1 : 2; }

    bool isChosen() const;
    void setChosen(bool chosen) const;
};

}  // namespace quellor
