#pragma once

#include "engine/path/sampled_path.h"

namespace engine {

/// A path that a designer draws, in its object's own space.
///
///     - PathSource: {bezier: {anchors: [[0, 0, 0], [0, 0, 10], [8, 2, 16]], closed: false}}
class PathSource : public Component {
public:
    BezierPath bezier;
    PathSampling sampling;

    /// Sampled again whenever the fields have changed.
    const SampledPath& path();

private:
    std::optional<SampledPath> sampled;
    BezierPath sampledBezier;
    PathSampling sampledWith;
};

}  // namespace engine
