#pragma once

#include "engine/render/gl/state.h"
#include "engine/render/gl/target.h"

namespace engine {

/// Smooths the stair steps along the edges of a picture drawn with one sample a pixel, in one pass over its pixels.
/// It stands in for multisampling on drivers where each extra sample costs about as much as another pixel.
class EdgeFilter {
public:
    EdgeFilter();

    /// Draws `picture`, smoothed, over the whole bound target, which has its size.
    void apply(const gl::Target& picture, Vec2 size, gl::DrawStatistics& statistics);

private:
    gl::FullScreenPass pass;
};

}  // namespace engine
