#pragma once

#include "forge/models/props.h"
#include "forge/models/solids.h"

namespace forge {

inline constexpr Rgb RED = 0xf5564e, CORAL = 0xff8a7a, PINK = 0xff9ec4, ORANGE = 0xff9433, YELLOW = 0xffd84d,
                     GOLD = 0xf7bd33, LIME = 0x8fdc5e, GREEN = 0x52c069, TEAL = 0x3cc9bb, SKY = 0xb5e6ff,
                     BLUE = 0x509cf0, PURPLE = 0xa67cf0, CREAM = 0xfff3dc, WOOD = 0xe3a869, BARK = 0xa06c45,
                     STEEL = 0xc5cede, SLATE = 0x626a88, COAL = 0x35364a;

/// Turns what stands upright to point at the camera.
inline constexpr Vec3 TO_FRONT{-90, 0, 0};

/// A disc that faces the camera, with its back at `center`.
inline Mesh dial(Rgb color, Vec3 center, float radius, float depth) {
    return drum(color, {}, radius, depth).turned(TO_FRONT).moved(center);
}

/// A torus lying flat round the y axis.
inline Mesh hoop(Rgb color, float height, float radius, float thickness) {
    return ring(color, {}, radius, thickness).turned(TO_FRONT).moved(UP * height);
}

/// Copies at all four corners, from the one at +x and +z.
inline Mesh corners(const Mesh& mesh) {
    return mesh.paired().around(2);
}

std::vector<Prop> homeProps();
std::vector<Prop> outdoorProps();
std::vector<Prop> playProps();
std::vector<Prop> smallProps();

}  // namespace forge
