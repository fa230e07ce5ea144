/*
 * Touch movement shifts the car along z and turns it a little, while `OnUpdate` keeps easing it
 * back to the rotation it had when enabled. Each opponent gets a one-time collision trigger that
 * leads to `knockAway`.
 */
#include "behaviours/minigames/car_drive.h"

#include "behaviours/triggers/contact_triggers.h"
#include "engine/physics/physics.h"
#include "game/util/transform_utils.h"
#include "posing/touch/touch_plane.h"
#include "services/audio/audio_manager.h"
#include "services/audio/play_sound_model.h"

namespace quellor {
namespace {

constexpr float YAW_PER_UNIT = -10;
constexpr float STRAIGHTEN_SECONDS = 0.1f;
constexpr float KNOCK_PER_UNIT_APART = 2;
constexpr float KNOCK_UPWARDS = 8;

}  // namespace

COMPONENT(CarDrive, Component, FIELDS(car, opponentCars, movementRadius, carHitSound), ACTIONS(moveCar));

void CarDrive::OnEnable() {
    touchPlane = get<TouchPlane>();
    touchPlane->touchMovementListeners.add(this, &CarDrive::handleTouchMoved);
    originalPosition = car->position();
    originalRotation = car->rotation();
    for (const Ref<Transform>& opponent : opponentCars) {
        // Enabling again must not add a second trigger to the same opponent, or one hit would
        // knock it twice.
        if (!watchedOpponents.contains(opponent)) watchOpponent(opponent);
    }
}

void CarDrive::OnDisable() {
    if (touchPlane) touchPlane->touchMovementListeners.remove(this);
}

void CarDrive::OnUpdate() {
    car->setRotation(TransformUtils::SmoothDampQuaternion(car->rotation(), originalRotation, STRAIGHTEN_SECONDS));
}

void CarDrive::moveCar(float by) {
    const float z = car->position().z;
    // The step is what remains after clamping, so at the limit the car neither moves nor turns.
    // From a start at 5 with a radius of 2, a car at 6.5 asked to go 1 stops at 7: the step is 0.5
    // and the yaw -5 degrees.
    const float step = clamp(z + by, originalPosition.z - movementRadius, originalPosition.z + movementRadius) - z;
    car->translate(FORWARD * step);
    car->rotate(UP * (step * YAW_PER_UNIT));
}

void CarDrive::watchOpponent(const Ref<Transform>& opponent) {
    watchedOpponents.push_back(opponent);
    opponent->object().add<TriggerEventOnCollision>([&](TriggerEventOnCollision& trigger) {
        trigger.optionalTargetCollider = car->get<Collider>();
        trigger.triggerOnEnter = true;
        trigger.fireOnlyOnce = true;
        trigger.listenres.add(this, [this, opponent] { knockAway(*opponent); });
    });
}

void CarDrive::knockAway(const Transform& opponent) const {
    Rigidbody& body = *opponent.get<Rigidbody>();
    body.useGravity = true;
    body.freezePosition = body.freezeRotation = {};
    // A kinematic body ignores forces, so this must come before the impulse.
    body.isKinematic = false;
    const Vec3 away = (opponent.position() - car->position()) * KNOCK_PER_UNIT_APART;
    // The height difference is dropped for a fixed lift. An opponent 1.5 away in x and -1 in z
    // gets an impulse of (3, 8, -2).
    body.addForce({away.x, KNOCK_UPWARDS, away.z}, ForceMode::Impulse);
    if (carHitSound) carHitSound->playSound();
    AudioManager::Instance->playPunch();
}

}  // namespace quellor
