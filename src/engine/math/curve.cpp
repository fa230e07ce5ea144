/*
 * Evaluates curves as cubic pieces between neighbouring keys.
 */
#include "engine/math/curve.h"

#include <algorithm>

namespace engine {

Curve Curve::linear(float startTime, float startValue, float endTime, float endValue) {
    // Two keys at one time have no slope, so 0 avoids a division by zero.
    const float slope = endTime == startTime ? 0 : (endValue - startValue) / (endTime - startTime);
    return {{{startTime, startValue, slope, slope}, {endTime, endValue, slope, slope}}};
}

float Curve::evaluate(float time) const {
    if (keys.empty()) return 0;
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return next->value;
    if (next == keys.end()) return keys.back().value;
    const Key& previous = next[-1];
    const float span = next->time - previous.time;
    const float t = (time - previous.time) / span;
    const float u = 1 - t;
    // Slopes are per unit of time, hence the factor span. From (0, 0) to (2, 4) with slopes of 2,
    // time 1 gives 0.5 + 1.5 = 2.
    return u * u * ((1 + 2 * t) * previous.value + t * span * previous.slopeOut) +
           t * t * ((1 + 2 * u) * next->value - u * span * next->slopeIn);
}

}  // namespace engine
