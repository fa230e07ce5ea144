#pragma once

#include "engine/tween/tween.h"
#include "game/prelude.h"

namespace engine {
class Graphic;
class Light;
class RectTransform;
}  // namespace engine

namespace quellor {

/// One step of a designer's animation: played by itself, or by a `TweenSequence` on its object or its parent.
class TweenBehavior : public Component {
public:
    bool runOnEnable = false;

    /// A new tween each time, already playing.
    virtual Tween getTween() = 0;

protected:
    void OnEnable() override;
};

/// A pause within a sequence.
class TweenDelay : public TweenBehavior {
public:
    float duration = 0;

    Tween getTween() override { return {}; }
};

/// The base of the steps that change a value.
class EasedTweenStep : public TweenBehavior {
public:
    float duration = 0;
    Ease ease = Ease::Linear;
};

/// The base of the steps whose own object marks where the target should go.
class PoseTweenStep : public EasedTweenStep {
public:
    Ref<Transform> target;
    bool localSpace = false;
    bool relative = false;  ///< The marker's value is an offset from where the target begins.
};

class TweenMoveTo : public PoseTweenStep {
public:
    Tween getTween() override;
};

/// Adds its own local rotation to the target's.
class TweenRotateBy : public PoseTweenStep {
public:
    Tween getTween() override;
};

class TweenRotateTo : public PoseTweenStep {
public:
    Tween getTween() override;
};

/// Scales the target to its own local scale.
class TweenScaleTo : public EasedTweenStep {
public:
    Ref<Transform> target;

    Tween getTween() override { return tween::scale(*target, transform().localScale(), duration).ease(ease); }
};

class TweenRectTransformMove : public EasedTweenStep {
public:
    Ref<RectTransform> target;
    Vec3 position;
    bool relative = false;
    bool anchor = false;  ///< `position` is an anchored position rather than one in the world.

    Tween getTween() override;
};

class TweenUIFadeIn : public EasedTweenStep {
public:
    Ref<Graphic> graphic;
    float endValue = 0;
    bool from = false;  ///< Runs from `endValue` to the alpha that the graphic has.

    Tween getTween() override;
};

class TweenLightColorTo : public EasedTweenStep {
public:
    Ref<Light> target;
    Color color;

    Tween getTween() override;
};

/// Plays the steps on its object and its children one after another.
class TweenSequence : public TweenBehavior {
public:
    bool loop = false;
    int loopCount = Tween::FOREVER;
    TweenUpdate updateType = TweenUpdate::Normal;
    bool autoDisableWhenDone = false;  ///< Deactivates its object.
    bool killTweenWhenDisabled = false;
    Tween tween;

    Tween getTween() override;

protected:
    void OnDisable() override;
};

}  // namespace quellor
