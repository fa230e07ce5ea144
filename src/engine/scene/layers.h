#pragma once

#include <string>
#include <string_view>

namespace engine {

inline constexpr int LAYER_COUNT = 32;

/// A set of layers. Written as a list of their names, as one name, or as the bits in a number.
struct LayerMask {
    int bits = 0;

    static const LayerMask ALL;
    /// All but layer 2, the one that rays skip unless asked.
    static const LayerMask RAY_DEFAULT;

    /// Empty for a number that is no layer.
    static constexpr LayerMask only(int layer) { return {layer >= 0 && layer < LAYER_COUNT ? 1 << layer : 0}; }

    bool contains(int layer) const { return (bits & only(layer).bits) != 0; }
    bool operator==(const LayerMask&) const = default;
};

inline constexpr LayerMask LayerMask::ALL{-1}, LayerMask::RAY_DEFAULT{-5};

/// The number that layers.yaml gives the name, or -1.
int layerNamed(std::string_view name);

}  // namespace engine
