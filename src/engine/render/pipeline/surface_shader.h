#pragma once

#include <compare>

#include "engine/render/gl/program.h"

namespace engine {

/// What a surface needs of the one shader that draws them all. Each combination is built separately, because a
/// software driver pays even for the branches that it does not take.
struct SurfaceFeatures {
    bool lit = false;
    bool shadowed = false;
    bool textured = false;
    bool detailed = false;
    bool cutout = false;
    bool doubleSided = false;
    int lamps = 0;

    auto operator<=>(const SurfaceFeatures&) const = default;
};

gl::Program buildSurfaceShader(const SurfaceFeatures& features);

}  // namespace engine
