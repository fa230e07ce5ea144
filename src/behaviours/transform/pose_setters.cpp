/*
 * Copies position, rotation or scale from one object to another. The components differ mainly in
 * when they do it: on enabling, on starting, each frame or each physics step.
 * SyncTransformWithCamera only chooses the two ends, and leaves the copying to the inherited sync.
 */
#include "behaviours/transform/pose_setters.h"

#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/tween/tween.h"
#include "game/util/transform_utils.h"

namespace quellor {
namespace {

// The first camera found stands until one with "Main" in its name replaces it, and a later such
// name replaces an earlier one. From "UI", "Main A", "Other" it picks "Main A". The fallback
// serves only a search that finds none.
Ref<Camera> findGameCamera() {
    List<Ref<Camera>> cameras;
    TransformUtils::findAllInScene(cameras, 1);
    Ref<Camera> chosen;
    for (const Ref<Camera>& camera : cameras) {
        if (!chosen || camera->name().find("Main") != std::string::npos) chosen = camera;
    }
    if (chosen) return chosen;
    logError("Main camera not found on scene, using fall back but fix it!");
    return Camera::main();
}

}  // namespace

COMPONENT(SetPosition, Component, FIELDS(targetTransform, localSpace));
COMPONENT(SetTransformScale, Component, FIELDS(target, scale), ACTIONS(setScale));
COMPONENT(SetTransformation, Component, FIELDS(animationDuration, target));
COMPONENT(ScriptableTransform, Component, ACTIONS(setScaleY, setScale, setPositionY));
COMPONENT(SyncTransforms, Component, FIELDS(from, to, position, rotation, scale), ACTIONS(sync));
COMPONENT(SyncTransformWithCamera, SyncTransforms);
COMPONENT(SyncRigidbodyPositions, Component, FIELDS(from, to));
COMPONENT(LimbStretchHack, Component);
COMPONENT(TransformChange, Component);

void SetPosition::OnEnable() {
    if (localSpace) {
        // Copies the local numbers, so the two coincide only if their parents' frames do.
        targetTransform->setLocalPosition(transform().localPosition());
    } else {
        targetTransform->setPosition(transform().position());
    }
}

void SetTransformation::OnStart() {
    const Transform& marker = transform();
    // Zero skips the tweens and sets the pose at once. Either way the marker's pose is read here,
    // once, and its later moves are not followed.
    if (animationDuration == 0) {
        target->setPositionAndRotation(marker.position(), marker.rotation());
        target->setLocalScale(marker.localScale());
        return;
    }
    tween::move(target, marker.position(), animationDuration);
    tween::rotate(target, marker.rotation(), animationDuration);
    tween::scale(target, marker.localScale(), animationDuration);
}

void ScriptableTransform::setScaleY(float scale) {
    TransformUtils::set(this).localScaleY(scale);
}

void ScriptableTransform::setPositionY(float y) {
    TransformUtils::set(this).y(y);
}

void SyncTransforms::sync() {
    if (position) to->setPosition(from->position());
    if (rotation) to->setRotation(from->rotation());
    // Scale is copied in local terms, unlike the two above, so parents of different scale give
    // different sizes.
    if (scale) to->setLocalScale(from->localScale());
}

// Replaces any ends set beforehand, and looks for the camera again at each enabling.
void SyncTransformWithCamera::OnEnable() {
    to = transform();
    from = findGameCamera()->transform();
}

void SyncRigidbodyPositions::OnFixedUpdate() {
    // Only the position follows; the body's rotation is not passed on.
    to->setPosition(from->position());
}

}  // namespace quellor
