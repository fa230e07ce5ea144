/*
 * Starts looping tweens on colours, rotations and scales. Each OnStart works out its colours,
 * angles or scales once and passes them to a sequence that repeats without end, so later changes
 * to the fields have no effect on a running loop. Nothing here keeps a handle with which to stop
 * one.
 */
#include "behaviours/effects/looping_effects.h"

#include "engine/render/render_tweens.h"
#include "game/util/color_utils.h"
#include "game/util/random_utils.h"

namespace quellor {
namespace {

constexpr const char* RAINBOW[] = {"FF0400", "1EFF00", "04FFEE", "FF00F0", "FFFF00"};
constexpr float RAINBOW_INTENSITY = -0.25f;
constexpr float SECONDS_PER_COLOR = 0.5f;
constexpr float SLOWEST_SWEEP = 1.5f;

void alternate(Tween there, Tween back) {
    tween::sequence().append(there).append(back).loops(Tween::FOREVER);
}

void pulse(Transform& target, Vec3 stretched, float secondsEachWay, Ease ease) {
    alternate(tween::scale(target, stretched, secondsEachWay).ease(ease),
              tween::scale(target, target.localScale(), secondsEachWay).ease(ease));
}

}  // namespace

COMPONENT(RainbowColorEffect, Component, FIELDS(colors, colorName));
COMPONENT(StrobeLightEffect, Component, FIELDS(fromColor, toColor, light, range, speed));
COMPONENT(StretchAnimation, Component, FIELDS(endScale));
COMPONENT(StretchScaleAnimationEffect, Component, FIELDS(stretchedScale));
COMPONENT(UvScroll, Component, FIELDS(scrollSpeed));

void RainbowColorEffect::OnStart() {
    // Only a list left unset gets the default colours; one that is set but empty stays empty.
    if (!colors) {
        colors.emplace();
        for (const char* hex : RAINBOW) colors->push_back(ColorUtils::Hex(hex));
    }
    const Ref<Material> material = get<Renderer>()->material();
    const Sequence cycle = tween::sequence();
    for (Color color : *colors) {
        const Color dimmed = ColorUtils::set(color).intensity(RAINBOW_INTENSITY).get();
        // Half a second for each colour makes a round of the five defaults last 2.5 seconds.
        cycle.append(tween::color(material, colorName, dimmed, SECONDS_PER_COLOR));
    }
    cycle.loops(Tween::FOREVER);
}

void StrobeLightEffect::OnStart() {
    const Ref<Material> material = light->material();
    const Vec3 side(0, 0, range);
    // Begins at one extreme, so that the first sweep is as wide as the later ones: with a range of
    // 10, from -10 to 10 degrees.
    transform().setLocalEulerAngles(-side);
    material->color = fromColor;
    // Each direction gets its own random time, drawn once: a speed of 2 gives between 2 and 3
    // seconds, the same in each round.
    const float there = RandomUtils::getRange(speed, speed * SLOWEST_SWEEP);
    const float back = RandomUtils::getRange(speed, speed * SLOWEST_SWEEP);
    alternate(tween::rotateLocal(transform(), side, there).ease(Ease::InOutSine),
              tween::rotateLocal(transform(), -side, back).ease(Ease::InOutSine));
    // Reuses both times, which keeps the colour in step with the sweep.
    alternate(tween::color(material, toColor, there), tween::color(material, fromColor, back));
}

void StretchAnimation::OnStart() {
    // Half a second each way adds up to the one-second pulse.
    pulse(transform(), endScale, 0.5f, Ease::Unset);
}

void StretchScaleAnimationEffect::OnStart() {
    pulse(transform(), stretchedScale, 1, Ease::InOutSine);
}

}  // namespace quellor
