/*
 * Drives animators and clips from movement, a button or being enabled. The movement part compares
 * positions on each tick, passes the outcome through setMoving, which fires a trigger on a change
 * of state, and then turns the character.
 */
#include "behaviours/animation/animation_players.h"

#include "game/util/random_utils.h"

namespace quellor {
namespace {

constexpr float IDLE_AFTER_SECONDS = 0.25f;
constexpr float TURN_SHARE_PER_TICK = 0.8f;

}  // namespace

COMPONENT(OrientAndAnimateAccordingToMovement, TickingBehaviour,
          FIELDS(animator, movementAnimationTrigger, idleAnimationTrigger, didMoveDistanceThreshold, rotate),
          ACTIONS(setMoving));
COMPONENT(ManualRootMotion, Component, FIELDS(animator));
COMPONENT(IgnoreAnimationRootMotion, Component);
COMPONENT(PlayCharacterAnimation, Component, FIELDS(characterAnimators, onPurchasedTrigger),
          ACTIONS(Button_PlayOnPurchasedAnimation));
COMPONENT(PlayLegacyAnimation, Component, FIELDS(animation, name, speed));

void OrientAndAnimateAccordingToMovement::tick() {
    Transform& character = watched();
    const Vec3 position = character.position();
    // Dropping the vertical part keeps falls and jumps from counting as walking.
    const Vec3 moved = projectOnPlane(position - lastPosition, UP);
    // lastPosition stays put until the threshold is passed, so slow steps add up: at 0.004 a tick
    // with a threshold of 0.01, the third tick counts as movement.
    const bool didMove = glm::length(moved) > didMoveDistanceThreshold;
    if (didMove || (moving && Time::now() - movingChangeTimestamp > IDLE_AFTER_SECONDS)) {
        lastPosition = position;
        setMoving(didMove);
    }
    // A zero vector has no direction to look in, so the turn is skipped.
    if (moving && rotate && !approximately(moved, Vec3())) {
        character.setRotation(nlerp(character.rotation(), lookRotation(moved), TURN_SHARE_PER_TICK));
    }
}

void OrientAndAnimateAccordingToMovement::setMoving(bool isMoving) {
    // Refreshed on each moving tick, so the idle delay runs from the last movement, not the first.
    if (isMoving || moving) movingChangeTimestamp = Time::now();
    if (std::exchange(moving, isMoving) == isMoving) return;
    if (animator) animator->setTrigger(moving ? movementAnimationTrigger : idleAnimationTrigger);
}

void PlayCharacterAnimation::Button_PlayOnPurchasedAnimation() {
    guarded("", [this] { CollectionUtils::random(characterAnimators)->setTrigger(onPurchasedTrigger); });
}

void PlayLegacyAnimation::OnEnable() {
    // The speed is set first so that the clip starts with it.
    animation->setSpeed(name, speed);
    animation->play(name);
}

}  // namespace quellor
