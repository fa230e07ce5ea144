#pragma once

#include "engine/render/gl/state.h"
#include "engine/render/pipeline/film.h"

namespace engine {

/// Blurs what is on a film, by the same share of the picture at any resolution.
class BlurPass {
public:
    BlurPass();

    /// `amount` is 0..1.
    void apply(Film& film, EdgeFilter& edges, float amount, Color tint, gl::DrawStatistics& statistics);

private:
    gl::FullScreenPass spread;
    gl::FullScreenPass overlay;
    gl::Target small[2];
};

}  // namespace engine
