/*
 * Builds tweens from components that a designer lays out on objects. A step's getTween reads its
 * fields, and for poses and scales its own transform, at the moment of the call, so later changes
 * to the marker do not reach a tween already built. TweenSequence collects the steps around it and
 * chains their tweens, playing them in the order in which findAll returns them.
 */
#include "behaviours/tweens/tween_steps.h"

#include "engine/render/render_tweens.h"
#include "engine/ui/widget_tweens.h"
#include "game/util/transform_utils.h"

namespace quellor {

COMPONENT(TweenBehavior, Component, FIELDS(runOnEnable), ACTIONS(getTween));
COMPONENT(TweenDelay, TweenBehavior, FIELDS(duration));
COMPONENT(EasedTweenStep, TweenBehavior, FIELDS(duration, ease));
COMPONENT(PoseTweenStep, EasedTweenStep, FIELDS(target, localSpace, relative));
COMPONENT(TweenMoveTo, PoseTweenStep);
COMPONENT(TweenRotateBy, PoseTweenStep);
COMPONENT(TweenRotateTo, PoseTweenStep);
COMPONENT(TweenScaleTo, EasedTweenStep, FIELDS(target));
COMPONENT(TweenRectTransformMove, EasedTweenStep, FIELDS(target, position, relative, anchor));
COMPONENT(TweenUIFadeIn, EasedTweenStep, FIELDS(graphic, endValue, from));
COMPONENT(TweenLightColorTo, EasedTweenStep, FIELDS(target, color));
COMPONENT(TweenSequence, TweenBehavior,
          FIELDS(loop, loopCount, updateType, autoDisableWhenDone, killTweenWhenDisabled));

namespace {

/// Euler angles in (-180, 180], so that adding them turns the short way.
Vec3 shortAngles(Quat rotation) {
    // The conversion may give 350 for a slight turn back; deltaAngle makes that -10, so the target
    // turns 10 degrees rather than almost a full circle.
    const Vec3 angles = toEuler(rotation);
    return {deltaAngle(0, angles.x), deltaAngle(0, angles.y), deltaAngle(0, angles.z)};
}

}  // namespace

void TweenBehavior::OnEnable() {
    if (runOnEnable) getTween();
}

Tween TweenMoveTo::getTween() {
    const Tween move = localSpace ? tween::moveLocal(*target, transform().localPosition(), duration)
                                  : tween::move(*target, transform().position(), duration);
    return move.ease(ease).relative(relative);
}

Tween TweenRotateBy::getTween() {
    const auto rotateBy = localSpace ? tween::rotateLocalBy : tween::rotateBy;
    // The amount is the marker's local rotation in both modes; `localSpace` only picks the
    // function that applies it.
    return rotateBy(*target, shortAngles(transform().localRotation()), duration).ease(ease);
}

Tween TweenRotateTo::getTween() {
    const Tween turn = localSpace ? tween::rotateLocal(*target, transform().localRotation(), duration)
                                  : tween::rotate(*target, shortAngles(transform().rotation()), duration);
    return turn.ease(ease).relative(relative);
}

Tween TweenRectTransformMove::getTween() {
    // An anchored position has two axes, so the z of `position` is dropped here, while the other
    // branch uses all three.
    const Tween move = anchor ? tween::anchoredPosition(*target, Vec2(position), duration)
                              : tween::move(target->transform(), position, duration);
    return move.ease(ease).relative(relative);
}

Tween TweenUIFadeIn::getTween() {
    const Tween fade = tween::fade(*graphic, endValue, duration).ease(ease);
    return from ? fade.from() : fade;
}

Tween TweenLightColorTo::getTween() {
    return tween::color(*target, color, duration).ease(ease);
}

Tween TweenSequence::getTween() {
    const Sequence sequence = tween::sequence().updateOn(updateType);
    for (const Ref<TweenBehavior>& step : findAll<TweenBehavior>(this, 1)) {
        // Two sequences on one object would collect each other without end.
        if (step.as<TweenSequence>() && &step->object() == &object()) continue;
        // A delay's own getTween answers an empty tween, so its pause has to be taken from the
        // field and added as an interval.
        if (const Ref<TweenDelay> pause = step.as<TweenDelay>()) {
            sequence.interval(pause->duration);
        } else {
            // A sequence on a child object comes through here too, and its whole run becomes one
            // step of this one.
            sequence.append(step->getTween());
        }
    }
    if (autoDisableWhenDone) sequence.call(this, [this] { object().setActive(false); });
    if (loop) sequence.loops(loopCount);
    // Kept for OnDisable, which can kill only the handle stored last.
    return tween = sequence;
}

void TweenSequence::OnDisable() {
    if (killTweenWhenDisabled) tween.kill();
}

}  // namespace quellor
