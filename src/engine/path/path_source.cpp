/*
 * Keeps one sampling of the curve with copies of the fields it came from, and resamples when a
 * comparison finds a difference.
 */
#include "engine/path/path_source.h"

namespace engine {

COMPONENT(PathSource, Component, FIELDS(bezier, sampling));

const SampledPath& PathSource::path() {
    if (!sampled || bezier != sampledBezier || sampling != sampledWith) {
        sampled = SampledPath(bezier, transform(), sampling);
        sampledBezier = bezier;
        sampledWith = sampling;
    }
    return *sampled;
}

}  // namespace engine
