/*
 * Turns three kinds of input into vibration: components being enabled, a goal making progress, and
 * a finger moving. Fixed presets go through VibrationManager, while the progress and movement
 * pulses are computed here and sent straight to the device. Both computed kinds read their
 * strength from HapticsConstants at every pulse, so loading another set in HapticStorage changes
 * them at once.
 */
#include "services/haptics/haptic_components.h"

#include "game/flow/level.h"
#include "game/switches/feature_flags.h"
#include "game/util/transform_utils.h"
#include "posing/progress/progress_provider.h"
#include "posing/touch/input_manager.h"
#include "services/haptics/haptic_storage.h"
#include "services/haptics/vibration_manager.h"

namespace quellor {
namespace {

using Scales = HapticsConstants;

}  // namespace

ENUM(PredefinedHapticBasedOnProgress::Type, TableSmoothing, Ironing, Vacuuming, Sprinkling, SprayWashing, ClothPulling,
     Cereal, Rolling, Pouring, PlacingClothingOnIroningBoard, Identity);
COMPONENT(VibrateGuidePointImpact, Component);
COMPONENT(TriggerVibration, Component, FIELDS(type), ACTIONS(vibrate));
COMPONENT(HapticBasedOnProgress, Component);
COMPONENT(HapticBasedOnMovementVelocity, Component,
          FIELDS(hapticHitPeriod, hapticIntensity, hapticSharpness, hapticLinearIntensityRange,
                 hapticLinearSharpnessRange, minDistance, maxDistance));
COMPONENT(PredefinedHapticBasedOnProgress, Component, FIELDS(type));
COMPONENT(CustomizeHaptics, Component, FIELDS(disableHaptics));

void VibrateGuidePointImpact::OnEnable() {
    // The flag is set before the call, so an impact that the vibration switches mute is used up as
    // well.
    if (!std::exchange(vibrated, true)) VibrationManager::vibrateGuidePointImpact();
}

void TriggerVibration::vibrate() {
    VibrationManager::vibrate(type);
}

void HapticBasedOnProgress::OnEnable() {
    source = get<ProgressProvider>();
}

// Read once, so a later change of the flag does not reach a component that has started.
void HapticBasedOnProgress::OnStart() {
    allow = flags().androidHaptics;
}

void HapticBasedOnProgress::OnUpdate() {
    // The provider counts down to 0, so this runs from 0 to 1.
    const float completed = 1 - source->getProgress();
    const float lag = completed - hapticLastProgressHitSnapshot;
    const float backlog = Scales::hapticMaxProgressBacklog;
    const float pulseStep = Scales::hapticProgressChangeDelta;
    // Drops the oldest part of a long backlog. With a limit of 0.087, a completed 0.5 and a
    // snapshot of 0.3, the snapshot jumps to 0.413, and pulses stop soon after progress does.
    if (backlog > 0 && lag > backlog) hapticLastProgressHitSnapshot = completed - backlog;
    // When progress is undone the snapshot follows it down, or pulses would stay out until the old
    // mark was passed again.
    if (lag < 0) hapticLastProgressHitSnapshot = completed;
    if (pulseStep <= 0 || lag <= pulseStep) return;

    // Catches up by one step per sixtieth of a second, and by at most one step a frame: at 120
    // frames a second each frame adds half a step. It runs before the mute check, so unmuting does
    // not release a stored burst.
    hapticLastProgressHitSnapshot += std::min(Time::delta() * 60, 1.f) * pulseStep;
    if (!allow || !VibrationManager::isVibrationEnabled()) return;
    device::haptics().playAndroidTransient(
        (Scales::hapticIntensityScale + completed * Scales::hapticIntensityRangeScale) * Scales::hapticFeedbackScale,
        (Scales::hapticSharpnessScale + completed * Scales::hapticSharpnessRangeScale) * Scales::hapticFeedbackScale);
}

// OnEnable uses the manager unchecked, so it has to be found by then.
void HapticBasedOnMovementVelocity::OnCreate() {
    inputManager = find<InputManager>(findParent<Level>(this), 3);
}

void HapticBasedOnMovementVelocity::OnEnable() {
    inputManager->touchMovementListeners.add(this, &HapticBasedOnMovementVelocity::handleTouchMove);
}

void HapticBasedOnMovementVelocity::OnDisable() {
    if (inputManager) inputManager->touchMovementListeners.remove(this);
}

void HapticBasedOnMovementVelocity::handleTouchMove(Vec2 delta) {
    accumulatedDistanceSinceLastHapticHit += length(delta) * 0.01f;
    if (Time::now() - lastHapticHitTimestamp <= hapticHitPeriod) return;
    lastHapticHitTimestamp += hapticHitPeriod;
    // Emptied even when the distance proves too short, so slow movement does not add up to a
    // pulse.
    const float distance = std::exchange(accumulatedDistanceSinceLastHapticHit, 0);
    if (distance <= minDistance) return;

    // With limits of 0.05 and 0.2, a distance of 0.125 gives 0.5. Equal or reversed limits give
    // full speed instead of a division by zero.
    const float speed = maxDistance > minDistance ? inverseLerp(minDistance, maxDistance, distance) : 1;
    const float intensity = hapticIntensity + speed * hapticLinearIntensityRange * Scales::hapticIntensityRangeScale;
    const float sharpness = hapticSharpness + speed * hapticLinearSharpnessRange * Scales::hapticSharpnessRangeScale;
    device::haptics().playTransient(intensity * Scales::hapticIntensityScale, sharpness * Scales::hapticSharpnessScale);
}

}  // namespace quellor
