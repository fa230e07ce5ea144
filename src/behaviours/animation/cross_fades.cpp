/*
 * Poses an animator at a chosen blend of two states by replaying the first and starting a fade
 * partway through, with the animator's speed at zero. Each blend is built afresh, so fractions may
 * come in any order. setTime blends at once, except in the fluid variant, where it stores the
 * fraction and OnUpdate blends every frame.
 */
#include "behaviours/animation/cross_fades.h"

#include "game/util/animation_utils.h"
#include "game/util/transform_utils.h"

namespace quellor {

COMPONENT(CrossFadeAnimation, Generator,
          FIELDS(animator, from, to, time, fromOrientationOffset, toOrientationOffset, transformToOrient,
                 orientLocalSpace, fromHash, toHash, fromNormalizedTime, toNormalizedTime),
          ACTIONS(setTime));
COMPONENT(CrossFadeAnimationV2, CrossFadeAnimation, FIELDS(orientationSmoothTime, fluid, fadeTargetTime));

void CrossFadeAnimation::OnEnable() {
    // findMissingMarkers fills only empty references, so clearing them forces a new search.
    fromOrientationOffset = toOrientationOffset = nullptr;
    findMissingMarkers();
    calculateHashes();
}

void CrossFadeAnimation::findMissingMarkers() {
    if (!fromOrientationOffset) fromOrientationOffset = find<Transform>(this, "FromOrientation", 1);
    if (!toOrientationOffset) toOrientationOffset = find<Transform>(this, "ToOrientation", 1);
}

void CrossFadeAnimation::calculateHashes() {
    // A negative fromHash stands for both hashes being unset. After changing either name, set it
    // back to NO_HASH, or the old states stay in use.
    if (fromHash < 0) {
        fromHash = Animator::stringToHash("Base Layer." + from);
        toHash = Animator::stringToHash("Base Layer." + to);
    }
    if (transformToOrient) findMissingMarkers();
}

void CrossFadeAnimation::setTime(float fraction) {
    time = fraction;
    applyBlend();
}

void CrossFadeAnimation::applyBlend() {
    // Goes first because its calculateHashes call also looks for markers that the orientation step
    // dereferences.
    crossFadeAnimation();
    if (transformToOrient) crossFadeOrientation();
}

void CrossFadeAnimation::crossFadeAnimation() {
    calculateHashes();
    animator->speed = 0;
    animator->play(fromHash, 0, fromNormalizedTime);
    // A zero step makes the first state current without moving it on, so the fade starts from it.
    animator->update(0);
    // The fade has length 1, so time is directly its share: 0.25 is a quarter of the way.
    animator->crossFade(toHash, 1, 0, targetOffset(), time);
}

void CrossFadeAnimation::crossFadeOrientation() {
    const Transform &first = *fromOrientationOffset, &last = *toOrientationOffset;
    if (orientLocalSpace) {
        transformToOrient->setLocalPosition(lerp(first.localPosition(), last.localPosition(), time));
        transformToOrient->setLocalRotation(nlerp(first.localRotation(), last.localRotation(), time));
    } else {
        orientInWorld(lerp(first.position(), last.position(), time), nlerp(first.rotation(), last.rotation(), time));
    }
}

void CrossFadeAnimation::orientInWorld(Vec3 position, Quat rotation) {
    transformToOrient->setPositionAndRotation(position, rotation);
}

void CrossFadeAnimationV2::OnEnable() {
    CrossFadeAnimation::OnEnable();
    // Follows the base call, which may have filled an empty from through calculateHashes.
    fromAnimationDuration = AnimationUtils::getAnimationDuration(animator, from);
    if (fromAnimationDuration <= 0) fluid = false;
}

void CrossFadeAnimationV2::calculateHashes() {
    if (fromHash < 0 && from.empty()) {
        const Animator::StateInfo playing = animator->currentState();
        fromNormalizedTime = playing.normalizedTime;
        // The clip's name becomes the state's name in the hash, so the two must match.
        from = playing.clip->name;
        fromAnimationDuration = playing.clip->length;
        // Playback carries on from the same point: 0.25 of a 2 second clip gives 0.5 seconds.
        accumulatedTime = fromAnimationDuration * fromNormalizedTime;
    }
    CrossFadeAnimation::calculateHashes();
}

void CrossFadeAnimationV2::setTime(float fraction) {
    time = fraction;
    if (!fluid) applyBlend();
}

void CrossFadeAnimationV2::OnUpdate() {
    accumulatedTime += Time::delta();
    if (!fluid || fromAnimationDuration <= 0) return;
    // Wraps the running time into the clip: 5 seconds over a length of 2 leaves 1, which is 0.5.
    fromNormalizedTime = repeat(accumulatedTime, fromAnimationDuration) / fromAnimationDuration;
    applyBlend();
}

void CrossFadeAnimationV2::orientInWorld(Vec3 position, Quat rotation) {
    // Smoothing starts from the present place, so each call covers part of the way and repeated
    // blends are needed to arrive.
    if (orientationSmoothTime > 0) {
        position = TransformUtils::SmoothDampVector(transformToOrient->position(), position, orientationSmoothTime);
        rotation = TransformUtils::SmoothDampQuaternion(transformToOrient->rotation(), rotation, orientationSmoothTime);
    }
    CrossFadeAnimation::orientInWorld(position, rotation);
}

}  // namespace quellor
