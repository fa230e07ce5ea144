#pragma once

namespace engine {

/// How a tween gets from its start to its end. `Unset` stands for the default, `OutQuad`. A flash goes to the end,
/// back to the start and to the end again.
enum class Ease {
    // clang-format off
    Unset, Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
    Flash, InFlash, OutFlash, InOutFlash,
    // clang-format on
};

/// The curve's value at `t`, which is clamped to 0..1: exactly 0 and 1 at the ends. Back and elastic overshoot.
float eased(Ease ease, float t);

inline float eased(Ease ease, float from, float to, float t) {
    return from + (to - from) * eased(ease, t);
}

}  // namespace engine
