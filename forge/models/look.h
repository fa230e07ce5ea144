#pragma once

#include <string>

#include "forge/models/mesh.h"

namespace forge {

enum class Build { Slender, Broad };
enum class HairStyle { Quiff, Parted, Crop, Balding, Ponytail, Bob, Long, Bun, Puffs };
enum class Extra { Stripes, Badge, Suit, Tutu, Skirt, Gown, Veil, Pearls, Glasses, Moustache, Headband, Socks };

// How far sleeves reach along the arm from the shoulder, and trouser legs down from the hip.
inline constexpr float NO_SLEEVES = 0, SHORT_SLEEVES = 0.48f, LONG_SLEEVES = 1.48f;
inline constexpr float SHORTS = 0.8f, CROPPED = 1.55f, TROUSERS = 2.04f;

/// Everything that tells one member of the cast from another.
struct Look {
    std::string name;
    Build build;
    HairStyle hairStyle;
    float sleeves, legs;
    Rgb skin, hair, eyes, top, bottom, shoes;
    Rgb accent;  ///< Hair ties, stripes, a bow tie.
    std::vector<Extra> extras;

    bool has(Extra extra) const { return std::ranges::count(extras, extra) > 0; }
    bool isSlender() const { return build == Build::Slender; }
};

/// Those before `Details` take their colour from the material, so a level can change it; `Details` is vertex-coloured.
enum Material { Skin, Hair, Top, Bottom, Shoes, Details, MATERIAL_COUNT };

/// A character, or a part of one, by material.
using Figure = std::array<Mesh, MATERIAL_COUNT>;

}  // namespace forge
