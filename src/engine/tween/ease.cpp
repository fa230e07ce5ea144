#include "engine/tween/ease.h"

#include "engine/engine.h"

namespace engine {

ENUM(Ease, Unset, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic,
     InQuart, OutQuart, InOutQuart, InQuint, OutQuint, InOutQuint, InExpo, OutExpo, InOutExpo, InCirc, OutCirc,
     InOutCirc, InElastic, OutElastic, InOutElastic, InBack, OutBack, InOutBack, InBounce, OutBounce, InOutBounce,
     Flash, InFlash, OutFlash, InOutFlash);

namespace {

/// In the order of `Ease`, where each has three forms.
enum class Family { Sine, Quad, Cubic, Quart, Quint, Expo, Circ, Elastic, Back, Bounce };
enum class Form { In, Out, InOut };

constexpr int FORM_COUNT = 3;

/// How far back swings and how fast elastic wobbles, in the curve's own time.
struct Swing {
    float overshoot;
    float period;
};
constexpr Swing SWING = {1.70158f, 0.3f};  // Back overshoots by a tenth.
// The in-out forms overshoot further and wobble more slowly than two halves of the in form would.
constexpr Swing IN_OUT_SWING = {SWING.overshoot * 1.525f, SWING.period * 1.5f};

/// A fall and three bounces, each half as long as the one before.
float bounceOut(float t) {
    const float x = t * 2.75f;
    const auto arc = [x](float middle, float halfWidth) {
        return 1 - halfWidth * halfWidth + (x - middle) * (x - middle);
    };
    return x < 1 ? arc(0, 1) : x < 2 ? arc(1.5f, 0.5f) : x < 2.5f ? arc(2.25f, 0.25f) : arc(2.625f, 0.125f);
}

float easeIn(Family family, float t, Swing swing = SWING) {
    switch (family) {
        case Family::Sine: return 1 - std::cos(t * PI / 2);
        case Family::Quad: return t * t;
        case Family::Cubic: return t * t * t;
        case Family::Quart: return t * t * t * t;
        case Family::Quint: return t * t * t * t * t;
        case Family::Expo: return std::exp2(10 * (t - 1));
        case Family::Circ: return 1 - std::sqrt(1 - t * t);
        case Family::Elastic: return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * PI / swing.period);
        case Family::Back: return t * t * ((swing.overshoot + 1) * t - swing.overshoot);
        case Family::Bounce: return 1 - bounceOut(1 - t);
    }
    return t;
}

float evaluate(Family family, Form form, float t) {
    if (form == Form::In) return easeIn(family, t);
    if (form == Form::Out) return 1 - easeIn(family, 1 - t);
    return t < 0.5f ? easeIn(family, 2 * t, IN_OUT_SWING) / 2 : 1 - easeIn(family, 2 - 2 * t, IN_OUT_SWING) / 2;
}

}  // namespace

float eased(Ease ease, float t) {
    if (!(t > 0)) return 0;
    if (t >= 1) return 1;
    if (ease == Ease::Unset) return t * (2 - t);
    if (ease == Ease::Linear) return t;
    if (ease >= Ease::Flash) {
        const float swing = pingPong(3 * t, 1);
        return ease == Ease::Flash ? swing : evaluate(Family::Quad, Form(int(ease) - int(Ease::InFlash)), swing);
    }
    const int index = int(ease) - int(Ease::InSine);
    return evaluate(Family(index / FORM_COUNT), Form(index % FORM_COUNT), t);
}

}  // namespace engine
