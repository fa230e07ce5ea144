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

    // The defaulted comparison compares with a literal 0 unseen, which the nullptr check takes for a pointer.
    auto operator<=>(const SurfaceFeatures&) const = default;  // NOLINT(modernize-use-nullptr)
};

gl::Program buildSurfaceShader(const SurfaceFeatures& features);

}  // namespace engine
