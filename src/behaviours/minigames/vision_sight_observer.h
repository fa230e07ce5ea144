#pragma once

#include "engine/tween/tween.h"
#include "game/util/value_types.h"

namespace quellor {

/// A watcher who looks this way and that. A target that does something suspicious in its sight is stared at, and
/// caught unless it stops within a second.
class VisionSightObserver : public Component {
public:
    Ref<Transform> observer;  ///< The part that turns.
    List<Vec3> rotations;     ///< The directions that it looks in, round and round.
    List<float> durations;    ///< The seconds that each turn takes, likewise.
    Ref<Transform> sight;     ///< The cone, whose width goes to 1 during the stare.
    Ref<Transform> sightReachPoint;
    Ref<Transform> target;
    float vicinity = 0;  ///< The target is in focus within this of the reach point, along the world's x axis.
    ToggleBooleanEvent suspicionListeners;
    Event<> caughtListeners;
    int currentObservingIndex = 0;
    bool targetIsSuspicious = false;
    bool observing = false, targetInFocus = false, targetCaught = false, suspicionRaised = false;
    Tween tween;
    Vec3 originalSightScale;

    void setObserving(bool isObserving);
    void setTargetInFocus(bool isInFocus);
    void setTargetIsSuspicious(bool isSuspicious);

    void advanceToNextObservingIndex();
    void handleAdvancedObservingIndex() { advanceToNextObservingIndex(); }
    void reevaluateSuspicion();
    void handleTargetCaught();

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    void stare();
};

}  // namespace quellor
