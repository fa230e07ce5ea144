/*
 * The watcher turns from one direction to the next, each finished turn starting another, until the
 * target is both suspicious and in focus. Then it stares, and the cone widens until the target is
 * caught. Both phases keep their running animation in `tween`, so `setObserving` can end either
 * one by killing it.
 */
#include "behaviours/minigames/vision_sight_observer.h"

#include "game/util/transform_utils.h"

namespace quellor {
namespace {

constexpr float FACE_SECONDS = 0.1f;
constexpr float CATCH_SECONDS = 1;

}  // namespace

COMPONENT(VisionSightObserver, Component,
          FIELDS(observer, rotations, durations, sight, sightReachPoint, target, vicinity, suspicionListeners,
                 caughtListeners, currentObservingIndex, targetIsSuspicious),
          ACTIONS(setObserving, setTargetInFocus, setTargetIsSuspicious, advanceToNextObservingIndex,
                  handleAdvancedObservingIndex, reevaluateSuspicion, handleTargetCaught));

void VisionSightObserver::OnStart() {
    originalSightScale = sight->localScale();
    setObserving(true);
}

void VisionSightObserver::OnUpdate() {
    setTargetInFocus(std::abs(sightReachPoint->position().x - target->position().x) < vicinity);
}

void VisionSightObserver::setObserving(bool isObserving) {
    // A repeated call must leave the running turn alone, so only a change gets past this line.
    if (std::exchange(observing, isObserving) == isObserving) return;
    tween.kill();
    if (observing) advanceToNextObservingIndex();
}

void VisionSightObserver::setTargetInFocus(bool isInFocus) {
    if (std::exchange(targetInFocus, isInFocus) != isInFocus) reevaluateSuspicion();
}

void VisionSightObserver::setTargetIsSuspicious(bool isSuspicious) {
    if (std::exchange(targetIsSuspicious, isSuspicious) != isSuspicious) reevaluateSuspicion();
}

void VisionSightObserver::advanceToNextObservingIndex() {
    if (rotations.empty() || durations.empty()) return;
    const int index = currentObservingIndex++;
    // The lists wrap separately and may differ in length. With 3 rotations and 2 durations, index
    // 4 takes rotation 1 and duration 0.
    tween = tween::rotate(observer, rotations[index % rotations.count()], durations[index % durations.count()])
                .onComplete(this, [this] { handleAdvancedObservingIndex(); });
}

void VisionSightObserver::reevaluateSuspicion() {
    const bool isRaised = targetIsSuspicious && targetInFocus;
    // Either flag may change without changing the outcome, and then the stare and the listeners
    // are left as they are.
    if (std::exchange(suspicionRaised, isRaised) == isRaised) return;
    if (isRaised) {
        stare();
    } else {
        sight->setLocalScale(originalSightScale);
        // This also kills the widening, so the catch at its end does not happen.
        setObserving(true);
    }
    suspicionListeners(isRaised);
}

void VisionSightObserver::stare() {
    // Comes first because it kills the current turn, whose completion would otherwise start the
    // next one during the stare.
    setObserving(false);
    // Flattening the direction makes the observer turn sideways only, whatever the target's
    // height.
    tween::rotate(observer, lookRotation(projectOnPlane(target->position() - observer->position(), UP)), FACE_SECONDS);
    const auto setWidth = [cone = sight](float width) { TransformUtils::set(cone).localScaleX(width); };
    tween = tween::between(sight, sight->localScale().x, 1, CATCH_SECONDS, setWidth).onComplete(this, [this] {
        handleTargetCaught();
    });
}

void VisionSightObserver::handleTargetCaught() {
    // The flag is not lowered when suspicion ends, so a second full stare does not fire the event
    // again.
    if (!std::exchange(targetCaught, true)) caughtListeners();
}

}  // namespace quellor
