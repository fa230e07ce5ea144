#pragma once

#include "engine/tween/tween.h"
#include "game/prelude.h"

namespace quellor {

/// Pulses while it is enabled, each at a pace of its own.
class WiggleButton : public Component {
public:
    float wiggleScale = 1.15f;
    float speedScale = 1;  ///< Larger is slower.
    float originalScale = 1;
    Tween tween;

    void wiggleButton();
    void killExistingTween() { std::exchange(tween, {}).kill(); }

protected:
    void OnCreate() override { originalScale = transform().localScale().x; }
    void OnEnable() override { wiggleButton(); }
    void OnDisable() override { killExistingTween(); }
};

/// Pulses from when it is first enabled.
class AlertWiggleButton : public Component {
public:
    float upperScale = 1.15f;

protected:
    void OnEnable() override;

private:
    Tween pulsing;
};

/// Bobs an arrow towards what it points at.
class PointArrowUIAnimatonEffect : public Component {
public:
    Vec2 pointingDirection;  ///< In canvas units.

protected:
    void OnStart() override;
};

}  // namespace quellor
