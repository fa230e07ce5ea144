/*
 * Moves objects a little on each frame. MoveConstantlyAroundCircle shares one angle among its
 * methods: OnEnable reads it from where the object stands, OnUpdate advances it and pulls the
 * object towards that point, and moveToAngle tweens it. PerpetuallyMovingObjects works out its
 * loop once in OnStart, then OnUpdate shifts the children and wraps them.
 */
#include "behaviours/motion/drifts.h"

#include "behaviours/motion/steps.h"
#include "engine/tween/tween.h"

namespace quellor {
namespace {

constexpr float FULL_TURN = 2 * PI;
constexpr float GLIDE_SECONDS = 2;

}  // namespace

COMPONENT(MoveConstantly, Component, FIELDS(target, moveDelta, multiplier), ACTIONS(setMultiplier));
COMPONENT(MoveConstantlyAroundCircle, Component,
          FIELDS(targetToSnap, radius, rotateToMovement, smooth, maxDistanceMovedPerSecond, movementDelta, localSpace),
          ACTIONS(stop, moveToAngle));
COMPONENT(PerpetuallyMovingObjects, Component, FIELDS(localStartX, localEndX, localDistanceBeforeMovingBack, speed),
          ACTIONS(setSpeed));

void MoveConstantlyAroundCircle::OnEnable() {
    const Vec3 outward = targetToSnap->position() - transform().position();
    currentAngleRadians = std::atan2(outward.x, outward.z);
}

Vec3 MoveConstantlyAroundCircle::getPositionOnCircle() const {
    const Vec3 offset = Vec3(std::sin(currentAngleRadians), 0, std::cos(currentAngleRadians)) * radius;
    return localSpace ? transform().transformVector(offset) : offset;
}

void MoveConstantlyAroundCircle::OnUpdate() {
    // After stop() the pull towards the circle ends too, not just the turning.
    if (movementDelta == 0) return;
    advanceAngle();
    const Vec3 gap = transform().position() + getPositionOnCircle() - targetToSnap->position();
    const Vec3 step = cappedStep(gap, smooth, maxDistanceMovedPerSecond);
    targetToSnap->translate(step);
    if (rotateToMovement && normalized(step) != Vec3()) targetToSnap->setRotation(lookRotation(step));
}

void MoveConstantlyAroundCircle::advanceAngle() {
    if (!approximately(movementDelta, currentMoveDelta)) {
        currentMoveDelta = movementDelta;
        // Arc over radius gives radians: 1 along a radius of 4 turns 0.25 a frame.
        angleDeltaRadians = radius == 0 ? 0 : movementDelta / radius;
    }
    currentAngleRadians = repeat(currentAngleRadians + angleDeltaRadians * Time::scale(), FULL_TURN);
}

void MoveConstantlyAroundCircle::moveToAngle(float angle) {
    const auto read = [this] { return currentAngleRadians; };
    const auto write = [this](float radians) { placeAt(radians); };
    // Tweens the plain number, not the shorter way round: from 350 degrees to 10 it sweeps back
    // through 340.
    tween::value(this, read, write, angle * DEG_TO_RAD, GLIDE_SECONDS).ease(Ease::OutSine);
}

void MoveConstantlyAroundCircle::placeAt(float radians) {
    currentAngleRadians = radians;
    const Vec3 point = transform().position() + getPositionOnCircle();
    targetToSnap->setPosition({point.x, targetToSnap->position().y, point.z});
}

void PerpetuallyMovingObjects::OnStart() {
    children = transform().children();
    if (children.count() < 2) return;
    List<float> places;
    for (const Ref<Transform>& child : children) places.push_back(child->localPosition().x);
    const auto [left, right] = std::ranges::minmax(places);
    const float span = localStartX == 0 && localEndX == 0 ? right - left : localEndX - localStartX;
    const float spacing = span / static_cast<float>(children.count() - 1);
    // With both ends 0, children at 0, 10 and 20 and a distance of 4 give a loop from -6 to 24.
    // Its length of 30 is one spacing per child, so wrapping keeps the gaps even.
    localStartX = left - spacing + localDistanceBeforeMovingBack;
    localEndX = right + localDistanceBeforeMovingBack;
}

void PerpetuallyMovingObjects::OnUpdate() {
    for (const Ref<Transform>& child : children) {
        if (!child) continue;
        Vec3 place = child->localPosition() + RIGHT * (speed * Time::delta());
        // Subtracting the length keeps the overshoot, which a jump to the start would lose along
        // with the even spacing.
        if (place.x > localEndX && localEndX > localStartX) place.x -= localEndX - localStartX;
        child->setLocalPosition(place);
    }
}

}  // namespace quellor
