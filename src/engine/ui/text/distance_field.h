#pragma once

#include <vector>

namespace engine {

/// Turns rows of anti-aliased coverage (0..1) into each pixel's distance from the shape's edge, positive inside.
std::vector<float> signedDistances(const std::vector<float>& coverage, int width);

}  // namespace engine
