/*
 * Moves a jointed physics body by touch and leaves the question of the goal to an optional
 * progress behaviour. On start it looks up the body, joint and behaviour, then after a delay
 * places the handle and switches its control point on. A press makes the body kinematic and a lift
 * lets it loose, while the fixed update draws it back on the axes that must be kept. Progress,
 * sprite scale and completion are passed to the behaviour, which marks the point as completed by
 * itself.
 */
#include "posing/ragdoll/ragdoll_guide_point.h"

#include "engine/animation/animator.h"
#include "engine/physics/physics.h"
#include "engine/puppet/puppet.h"
#include "game/util/layer_masks.h"
#include "game/util/transform_utils.h"
#include "posing/ragdoll/ragdoll_progress_behaviors.h"
#include "services/audio/audio_manager.h"

namespace quellor {
namespace {

/// `base`, but with the coordinates of `other` on the flagged axes.
Vec3 withAxesOf(Vec3 base, Vec3 other, FlagsVector3 axes) {
    // With a boolean selector `glm::mix` picks whole coordinates and blends nothing: (1, 2, 3) and
    // (7, 8, 9) with only y flagged give (1, 8, 3).
    return glm::mix(base, other, glm::bvec3(axes.x, axes.y, axes.z));
}

}  // namespace

COMPONENT(RagdollGuidePoint, GuidePoint,
          FIELDS(snapToOriginal, maintainOriginalPositionWhenTouchDown, touchDistanceToPointToMove,
                 impenetrableObstacleRaycastLength, massWhenTouchLifted, maintainKinematic, delayBeforeSnappingToLimb,
                 allowLosingBalancSound),
          ACTIONS(snapControlPointToLimb, setMaintainKinematic));

void RagdollGuidePoint::OnStart() {
    impenetrableLayerMasks = layerMaskOf({"Obstacle", "Water"});
    findReferences();
    rb = controlPoint->get<Rigidbody>();
    joint = controlPoint->get<ConfigurableJoint>();
    // Saved before `updateMass`, which may replace it at once with the lifted mass; a touch puts
    // the saved one back.
    originalMass = rb->mass;
    updateMass();
    snapControlPointToLimb();
    progressBehavior = find<RagdollGuidePointProgressProviderBehavior>(this, 2, true);
    if (progressBehavior) progressBehavior->guidePoint = this;
    if (joint && allowLosingBalancSound) guard([this] { findCharacterVoice(); });
}

void RagdollGuidePoint::findCharacterVoice() {
    Ref<Puppet> puppet = findParent<Puppet>(joint);
    if (!puppet) puppet = findParent<Puppet>(joint->connectedBody);
    // Both flags then stay false, which keeps `doPlayLosingBalance` silent.
    if (!puppet || !puppet->targetAnimator) return;
    std::string modelName = puppet->targetAnimator->name();
    for (char& letter : modelName) letter = char(std::tolower(static_cast<unsigned char>(letter)));
    // The case is folded first, so "Girl_01" matches too. A name without "girl" counts as a man.
    isGirl = modelName.find("girl") != std::string::npos;
    isMan = !isGirl;
}

void RagdollGuidePoint::updateMass() {
    if (massWhenTouchLifted > 0) rb->mass = isTouchDown ? originalMass : massWhenTouchLifted;
}

Routine RagdollGuidePoint::doSnapControlPointLimb() {
    co_await seconds(delayBeforeSnappingToLimb);
    originalPosition = controlPoint->position();
    // A flagged axis needs a joint with a connected body, because the limb's position is read
    // through it. With only y flagged, the handle keeps its own x and z and takes the limb's y.
    if (snapToOriginal.x || snapToOriginal.y || snapToOriginal.z) {
        originalPosition = withAxesOf(originalPosition, joint->connectedBody->position(), snapToOriginal);
    }
    transform().setPosition(originalPosition);
    controlPoint->setLocalPosition({});
    controlPoint->object().setActive(true);
    // Until this is set, `handleTouchMoved` does not record a touch position.
    initialized = true;
}

void RagdollGuidePoint::handleTouchToggled(Vec3 worldPosition, bool touchDown) {
    // A touch can come in the frame of its activation, before it has found its body.
    if (!hasStarted()) return;
    if (touchDown) {
        const float reach = touchDistanceToPointToMove;
        // Only a press is measured. With a reach of 2, a press 2.5 away stops here, before the
        // sound and the base class, but a lift goes through at any distance.
        if (reach > 0 && getTouchDistanceToControlPointRespectIgnoredAxis() > reach) return;
        start(doPlayLosingBalance());
    }
    GuidePoint::handleTouchToggled(worldPosition, touchDown);
    // A completed point keeps the body as its behaviour left it, for instance kinematic on its
    // target.
    if (autocompleted) return;
    rb->isKinematic = isTouchDown || maintainKinematic;
    updateMass();
}

Routine RagdollGuidePoint::doPlayLosingBalance() {
    co_await nextFrame();
    if (allowLosingBalancSound && (isGirl || isMan) && AudioManager::Instance) {
        AudioManager::Instance->playLosingBalance(isGirl);
    }
}

void RagdollGuidePoint::handleTouchMoved(Vec3 worldPosition, Vec3 touchDelta) {
    GuidePoint::handleTouchMoved(worldPosition, touchDelta);
    if (isTouchDown && initialized && !autocompleted) worldTouchPosition = worldPosition;
}

Vec3 RagdollGuidePoint::snapToBounds(Vec3 position) {
    const Vec3 current = controlPoint->position();
    // The ray's length does not depend on the size of the move: at 1.5, a wall 1.2 ahead refuses
    // even a move of 0.1 towards it.
    const auto hit = raycast(current, position - current, impenetrableObstacleRaycastLength, impenetrableLayerMasks);
    return hit ? current : position;
}

void RagdollGuidePoint::OnFixedUpdate() {
    if (!isTouchDown) return;
    // From where the drag is taking it, so that the other axes keep this step's move.
    const Vec3 position = rb->destination();
    const Vec3 held = withAxesOf(position, originalPosition, maintainOriginalPositionWhenTouchDown);
    // Half of the gap is taken back in a fixed step, so a destination 0.4 off on a kept axis
    // becomes 0.2 off. With no axis flagged the two are equal and the drag is left alone.
    if (held != position) rb->movePosition(lerp(position, held, 0.5f));
}

void RagdollGuidePoint::cancelTouch() {
    GuidePoint::cancelTouch();
    // A behaviour that wants the body held must therefore make it kinematic after cancelling the
    // touch, not before.
    if (!maintainKinematic) rb->isKinematic = false;
    updateMass();
}

float RagdollGuidePoint::getGuidePointSpriteScaleForProgress(float progress) {
    return progressBehavior ? progressBehavior->getGuidePointSpriteScaleForProgress(progress) : 1;
}

float RagdollGuidePoint::getProgress() {
    // 0 stands for the goal reached, as `doAutocomplete` of the collision behaviour tests it.
    // Without a behaviour the value stays at 1.
    return progressBehavior ? progressBehavior->getProgress() : 1;
}

bool RagdollGuidePoint::canAutocomplete() {
    return progressBehavior ? progressBehavior->canAutocomplete() : GuidePoint::canAutocomplete();
}

bool RagdollGuidePoint::autocomplete(float duration) {
    if (progressBehavior) progressBehavior->autocomplete(duration);
    // The result is false even when a behaviour completes the point. Completion shows in
    // `autocompleted`, which may be set only after a wait or a glide.
    return false;
}

COMPONENT(RagdollBoneDistanceMeasurement, Component, FIELDS(parent));

}  // namespace quellor
