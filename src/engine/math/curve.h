#pragma once

#include <vector>

namespace engine {

/// A designer's function of time. Each key is written `[time, value]`, for straight lines to its neighbours, or
/// `[time, value, slopeIn, slopeOut]`.
struct Curve {
    struct Key {
        float time = 0;
        float value = 0;
        float slopeIn = 0;
        float slopeOut = 0;
    };
    std::vector<Key> keys;  ///< In order of time.

    static Curve linear(float startTime, float startValue, float endTime, float endValue);

    /// Holds its end values outside the keys; 0 without keys.
    float evaluate(float time) const;
};

}  // namespace engine
