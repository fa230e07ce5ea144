#pragma once

#include "posing/progress/geometric_progress_providers.h"
#include "posing/ragdoll/ragdoll_guide_point.h"

namespace quellor {

/// How a ragdoll point measures its goal, and what happens when it gets there. Each kind needs its progress provider
/// on the same object.
class RagdollGuidePointProgressProviderBehavior : public Component {
public:
    Ref<RagdollGuidePoint> guidePoint;  ///< Set by the point.

    virtual bool canAutocomplete() { return !guidePoint->isTouchDown; }
    virtual float getGuidePointSpriteScaleForProgress(float progress) { return shrinkingCircleScale(progress); }
    virtual float getProgress() { return 1; }
    virtual void autocomplete(float /*duration*/) {}
};

/// The limb is pinned down once it has stayed in a trigger for a second.
class RagdollCollisionProgressProviderBehavior : public RagdollGuidePointProgressProviderBehavior {
public:
    bool autocompleting = false;
    bool increaseMassAndImmobilizeWhenAutocompleted = true;
    Ref<CollisionTriggerProgressProvider> collisionTriggerProgressProvider;

    bool canAutocomplete() override { return true; }
    float getGuidePointSpriteScaleForProgress(float) override { return 1; }
    float getProgress() override { return collisionTriggerProgressProvider->getProgress(); }
    void autocomplete(float duration) override;

protected:
    void OnCreate() override { collisionTriggerProgressProvider = get<CollisionTriggerProgressProvider>(); }

private:
    Routine doAutocomplete();
};

/// The limb is let go at either end of a path.
class RagdollPathProgressProviderBehavior : public RagdollGuidePointProgressProviderBehavior {
public:
    bool autocompleting = false;
    Ref<PathProgressProvider> progressProvider;

    float getProgress() override { return progressProvider->getProgress(); }
    void autocomplete(float duration) override;

protected:
    void OnCreate() override { progressProvider = get<PathProgressProvider>(); }
};

/// The limb glides onto a target, and is held there.
class RagdollVicinityProgressProviderBehavior : public RagdollGuidePointProgressProviderBehavior {
public:
    bool autocompleting = false;
    Ref<VicinityProgressProvider> progressProvider;

    float getProgress() override { return progressProvider->getProgress(); }
    void autocomplete(float duration) override;

protected:
    void OnCreate() override { progressProvider = get<VicinityProgressProvider>(); }
};

}  // namespace quellor
