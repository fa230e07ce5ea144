/*
 * Carries out three ways for a ragdoll point to finish: pinning the limb after a wait, cutting its
 * joint, or gliding the control point to a target. The point calls `autocomplete` on its
 * behaviour, and `autocompleting` keeps a repeated call from starting the work twice. Each way
 * sets the point's `autocompleted` itself once it is done.
 */
#include "posing/ragdoll/ragdoll_progress_behaviors.h"

#include "engine/physics/physics.h"
#include "engine/tween/tween.h"

namespace quellor {
namespace {

constexpr float SETTLING_SECONDS = 1;
constexpr float PINNED_MASS_FACTOR = 10;
constexpr Axes HORIZONTAL{.x = true, .z = true};

}  // namespace

COMPONENT(RagdollGuidePointProgressProviderBehavior, Component);

COMPONENT(RagdollCollisionProgressProviderBehavior, RagdollGuidePointProgressProviderBehavior,
          FIELDS(increaseMassAndImmobilizeWhenAutocompleted));

void RagdollCollisionProgressProviderBehavior::autocomplete(float) {
    if (!guidePoint->autocompleted && guidePoint->allowAutocomplete && !autocompleting) start(doAutocomplete());
}

Routine RagdollCollisionProgressProviderBehavior::doAutocomplete() {
    autocompleting = true;
    co_await seconds(SETTLING_SECONDS);
    autocompleting = false;
    // Progress is measured again after the wait, and anything but 0 means the limb is off its
    // goal. The flag is already cleared, so a later call can try again.
    if (getProgress() != 0) co_return;
    if (increaseMassAndImmobilizeWhenAutocompleted) {
        // A limb of mass 2 becomes 20. The handle's body is frozen on x and z but not kinematic,
        // so physics can still move it on y.
        guidePoint->joint->connectedBody->mass *= PINNED_MASS_FACTOR;
        guidePoint->rb->freezePosition = HORIZONTAL;
        guidePoint->rb->isKinematic = false;
    }
    guidePoint->triggerVibrationFeedbackForAutocompletion();
    guidePoint->autocompleted = true;
}

COMPONENT(RagdollPathProgressProviderBehavior, RagdollGuidePointProgressProviderBehavior);

void RagdollPathProgressProviderBehavior::autocomplete(float) {
    if (autocompleting || guidePoint->autocompleted) return;
    autocompleting = true;
    guidePoint->cancelTouch();
    // Without the joint the handle no longer pulls the limb. `autocompleting` is not cleared, so
    // this happens once.
    destroy(guidePoint->joint);
    guidePoint->autocompleted = true;
    guidePoint->triggerVibrationFeedbackForAutocompletion();
}

COMPONENT(RagdollVicinityProgressProviderBehavior, RagdollGuidePointProgressProviderBehavior);

void RagdollVicinityProgressProviderBehavior::autocomplete(float duration) {
    if (autocompleting || guidePoint->autocompleted) return;
    autocompleting = true;
    guidePoint->cancelTouch();
    // Has to follow `cancelTouch`, which lets the body loose when `maintainKinematic` is off;
    // physics would then act on it during the glide.
    guidePoint->rb->isKinematic = true;
    tween::move(guidePoint->controlPoint, progressProvider->getTargetPosition(), duration).onComplete(this, [this] {
        guidePoint->rb->freezePosition = HORIZONTAL;
        // A touch during the glide may have let the body loose again.
        guidePoint->rb->isKinematic = true;
        guidePoint->autocompleted = true;
    });
}

}  // namespace quellor
