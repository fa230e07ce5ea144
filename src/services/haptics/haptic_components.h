#pragma once

#include "device/haptics.h"
#include "game/prelude.h"

namespace quellor {

class InputManager;
class ProgressProvider;

/// One impact, the first time it is enabled.
class VibrateGuidePointImpact : public Component {
public:
    bool vibrated = false;

protected:
    void OnEnable() override;
};

/// A preset, whenever it is enabled.
class TriggerVibration : public Component {
public:
    device::HapticType type = device::HapticType::Selection;

    void vibrate();

protected:
    void OnEnable() override { vibrate(); }
};

/// A stream of pulses while the goal on its object comes nearer, stronger towards the end.
class HapticBasedOnProgress : public Component {
public:
    Ref<ProgressProvider> source;
    bool allow = true;
    float hapticLastProgressHitSnapshot = 0;  ///< The completed fraction that the pulses have caught up with.

protected:
    void OnEnable() override;
    void OnStart() override;
    void OnUpdate() override;
};

/// Pulses while a finger moves in the enclosing level, stronger the faster it goes.
class HapticBasedOnMovementVelocity : public Component {
public:
    float hapticHitPeriod = 0.01f;
    float hapticIntensity = 1;
    float hapticSharpness = 1;
    float hapticLinearIntensityRange = 1;
    float hapticLinearSharpnessRange = 1;
    float minDistance = 0.05f;  ///< In hundreds of pixels a pulse, as is the next.
    float maxDistance = 0.2f;
    float lastHapticHitTimestamp = 0;
    Ref<InputManager> inputManager;
    float accumulatedDistanceSinceLastHapticHit = 0;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void handleTouchMove(Vec2 delta);
};

/// Gives its object a `HapticBasedOnProgress`. All the types feel alike.
class PredefinedHapticBasedOnProgress : public Component {
public:
    // clang-format off
    enum class Type {
        TableSmoothing, Ironing, Vacuuming, Sprinkling, SprayWashing, ClothPulling, Cereal, Rolling, Pouring,
        PlacingClothingOnIroningBoard, Identity
    };
    // clang-format on

    Type type = Type::TableSmoothing;

    void assignParameters(Ref<HapticBasedOnProgress>) {}

protected:
    void OnStart() override { object().getOrAdd<HapticBasedOnProgress>(); }
};

/// Lets a level do without progress haptics.
class CustomizeHaptics : public Component {
public:
    bool disableHaptics = false;
};

}  // namespace quellor
