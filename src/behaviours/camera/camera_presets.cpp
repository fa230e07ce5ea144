/*
 * Holds camera set-ups and hands them to a CameraMultiTarget, which does the actual moving. A
 * preset's eight numbers travel as one Values array, so that reading, writing and blending share
 * the same loops. Assigning writes the numbers first, then the targets, and then snaps the camera
 * if asked. The blending components write their mix into a preset of their own and assign that,
 * which leaves the source presets unchanged. CameraUtils also places the main camera directly, by
 * trigonometry.
 */
#include "behaviours/camera/camera_presets.h"

#include "game/util/transform_utils.h"

namespace quellor {

COMPONENT(CameraPreset, Component,
          FIELDS(pitch, yaw, roll, paddingLeft, paddingRight, paddingUp, paddingDown, moveSmoothTime, cameraGameObjects,
                 assignOnStart, orientCameraImmediatelyWhenAssigned, optionalCamera),
          ACTIONS(assignToCamera, assignTo, addCameraObject, removeCameraObject, saveCameraGameObjects,
                  saveCurrentCameraState, findChildCameraObjects, orientCameraInEditor));
COMPONENT(CameraMultiTargetDefinition, CameraPreset);
COMPONENT(CameraMultiTargetDefinitionV2, CameraPreset, FIELDS(smoothTransitionDuration, currentTransitionRatio));
COMPONENT(CameraObject, Component);
COMPONENT(CameraBlendLine, Component, FIELDS(controlPoint, fromCamera, centerCamera, toCamera, ratio),
          ACTIONS(setTime));
COMPONENT(FadeCameraMultiTarget, Component, FIELDS(from, to), ACTIONS(setTime));
COMPONENT(RemoveGameObjectFromCameraDefinition, Component, FIELDS(definition, objectToRemove, assignToCameraOnRemoval),
          ACTIONS(remove));
COMPONENT(OrientCameraImmediatelyWhenFar, Component);

namespace {

using Values = CameraPreset::Values;

constexpr float FAR_FROM_POSE = 40;

// This table and FRAMING_FIELDS are paired by index and must keep the same order, or one setting
// would silently land in another. A new setting needs an entry in both and a larger Values, whose
// size bounds the loops.
constexpr std::array PRESET_FIELDS{&CameraPreset::pitch,       &CameraPreset::yaw,           &CameraPreset::roll,
                                   &CameraPreset::paddingLeft, &CameraPreset::paddingRight,  &CameraPreset::paddingUp,
                                   &CameraPreset::paddingDown, &CameraPreset::moveSmoothTime};
constexpr std::array FRAMING_FIELDS{&CameraMultiTarget::Pitch,        &CameraMultiTarget::Yaw,
                                    &CameraMultiTarget::Roll,         &CameraMultiTarget::PaddingLeft,
                                    &CameraMultiTarget::PaddingRight, &CameraMultiTarget::PaddingUp,
                                    &CameraMultiTarget::PaddingDown,  &CameraMultiTarget::MoveSmoothTime};

Values read(const auto& holder, const auto& fields) {
    Values values;
    for (size_t i = 0; i < values.size(); ++i) values[i] = holder.*fields[i];
    return values;
}

void write(auto& holder, const auto& fields, const Values& values) {
    for (size_t i = 0; i < values.size(); ++i) holder.*fields[i] = values[i];
}

Values blend(Values from, const Values& to, float t) {
    // Angles are blended as plain numbers: halfway from 350 to 10 is 180, not 0.
    for (size_t i = 0; i < from.size(); ++i) from[i] = lerp(from[i], to[i], t);
    return from;
}

float distanceToFit(float width, float height) {
    const Vec2 limits = CameraUtils::calculateLimits(*Camera::main(), width * 0.5f, height * 0.5f);
    // The larger distance is the one at which both width and height fit.
    return std::max(limits.x, limits.y);
}

float mainCameraPitchInRadians() {
    // The angle needs no wrapping, since 350 and -10 degrees have the same sine, cosine and
    // tangent.
    return Camera::main()->transform().eulerAngles().x * DEG_TO_RAD;
}

}  // namespace

Values CameraPreset::values() const {
    return read(*this, PRESET_FIELDS);
}

void CameraPreset::setValues(const Values& values) {
    write(*this, PRESET_FIELDS, values);
}

void CameraPreset::assignTo(const Ref<CameraMultiTarget>& framing) {
    if (!framing) return;
    write(*framing, FRAMING_FIELDS, values());
    finishAssigning(*framing);
}

void CameraPreset::finishAssigning(CameraMultiTarget& framing) {
    // Targets go in before the snap, which would otherwise frame the old ones.
    if (!cameraGameObjects.empty()) assignTargets(framing);
    if (orientCameraImmediatelyWhenAssigned) framing.alignCameraImmediately();
}

void CameraPreset::saveCurrentCameraState() {
    setValues(read(*findFraming(), FRAMING_FIELDS));
}

void CameraPreset::findChildCameraObjects() {
    // Emptied first, so that running this again does not list objects twice.
    cameraGameObjects.clear();
    for (const Ref<CameraObject>& marker : findAll<CameraObject>(this)) addCameraObject(marker->object());
}

void CameraPreset::orientCameraInEditor() {
    const Ref<CameraMultiTarget> framing = findFraming();
    const Ref<Camera> camera = getCamera();
    framing->setCamera(camera);
    assignTo(framing);
    // Measures with the preset's own list, which must not be empty, and moves the object of the
    // chosen camera even if the framing sits on another.
    const PositionAndRotation pose = framing->TargetPositionAndRotation(*camera, cameraGameObjects);
    camera->transform().setPositionAndRotation(pose.Position, pose.Rotation);
}

std::unique_ptr<CameraMultiTargetDefinition> CameraPreset::clone() const {
    // The result is a plain definition even when the source is a V2. assignOnStart,
    // orientCameraImmediatelyWhenAssigned and optionalCamera are not carried over and keep their
    // defaults.
    auto copy = std::make_unique<CameraMultiTargetDefinition>();
    copy->setValues(values());
    copy->cameraGameObjects = cameraGameObjects;
    return copy;
}

void CameraPreset::OnStart() {
    if (assignOnStart) assignToCamera();
}

Ref<CameraMultiTarget> CameraMultiTargetDefinition::findFraming() const {
    return find<CameraMultiTarget>(getCamera(), 1);
}

void CameraMultiTargetDefinitionV2::assignTo(const Ref<CameraMultiTarget>& framing, bool respectSmoothTransition) {
    if (!framing || !respectSmoothTransition || smoothTransitionDuration <= 0) return CameraPreset::assignTo(framing);
    // The starting numbers are captured once, but values() is read at every step, so edits to the
    // preset during the transition count. A pitch going from 20 to 60 is 30 at ratio 0.25. The
    // framing is tested each time because it may be gone before the tween ends.
    const auto advance = [this, framing, before = read(*framing, FRAMING_FIELDS)](float ratio) {
        currentTransitionRatio = ratio;
        if (framing) write(*framing, FRAMING_FIELDS, blend(before, values(), ratio));
    };
    currentTransitionRatio = 0;
    tween = tween::between(this, 0, 1, smoothTransitionDuration, advance);
    // The targets change at once; only the numbers take their time.
    finishAssigning(*framing);
}

Ref<CameraMultiTarget> CameraMultiTargetDefinitionV2::findFraming() const {
    return find<CameraMultiTarget>(getCamera(), 1, true);
}

void CameraMultiTargetDefinitionV2::assignTargets(CameraMultiTarget& framing) {
    CameraPreset::assignTargets(framing);
    logInfo("Assigning to camera with object count: {}", cameraGameObjects.count());
}

void CameraBlendLine::setTime(float time) {
    // Each half of the range becomes a blend from 0 to 1: 0.25 is a quarter of the way from
    // centerCamera to toCamera, and -0.25 is three quarters of the way from fromCamera to
    // centerCamera. currentCamera must exist already, so OnStart has to come first.
    if (time > 0) {
        CameraUtils::blendCamera(time, *centerCamera, *toCamera, *currentCamera);
    } else {
        CameraUtils::blendCamera(time + 1, *fromCamera, *centerCamera, *currentCamera);
    }
    currentCamera->assignToCamera();
}

void CameraBlendLine::OnStart() {
    currentCamera = object().add<CameraMultiTargetDefinition>();
    cameraTarget = CameraMultiTarget::of();
}

void CameraBlendLine::OnUpdate() {
    // Measured in this object's local space, so its scale stretches the line. A local x of 0.3
    // gives a ratio of 0.6, and anything beyond 0.5 stays at 1.
    const float along = clamp(transform().inverseTransformPoint(controlPoint->position()).x, -0.5f, 0.5f);
    const float previous = std::exchange(ratio, along * 2);
    if (!approximately(ratio, previous)) setTime(ratio);
}

void FadeCameraMultiTarget::setTime(float time) {
    // An event can still call this while the component is disabled.
    if (!enabled()) return;
    CameraUtils::blendCamera(time, *from, *to, *current);
    current->assignToCamera();
}

void RemoveGameObjectFromCameraDefinition::remove() {
    definition->removeCameraObject(objectToRemove);
    // The camera frames a copy of the list, so the removal reaches it only through a new
    // assignment. If the list is now empty, the camera keeps its former targets.
    if (assignToCameraOnRemoval) definition->assignToCamera();
}

Routine OrientCameraImmediatelyWhenFar::OnStartRoutine() {
    // Waits so that presets assigned during this frame's start are already in place when the
    // distance is measured.
    co_await endOfFrame();
    const Ref<CameraMultiTarget> framing = CameraMultiTarget::of();
    if (framing->GetTargets()->empty()) co_return;
    const float away = glm::distance(framing->transform().position(), framing->TargetPositionAndRotation().Position);
    if (away > FAR_FROM_POSE) framing->alignCameraImmediately();
}

void CameraUtils::blendCamera(float t, const CameraPreset& from, const CameraPreset& to, CameraPreset& current) {
    current.setValues(blend(from.values(), to.values(), t));
}

Vec2 CameraUtils::calculateLimits(const Camera& camera, float halfWidth, float halfHeight) {
    // The field of view is the vertical one, hence the division of the width by the aspect.
    // Half-extents of 8 and 3 with an aspect of 2 and 90 degrees give 4 and 3.
    return Vec2(halfWidth / camera.aspect(), halfHeight) / std::tan(camera.fieldOfView * DEG_TO_RAD * 0.5f);
}

Vec3 CameraUtils::getCameraPositionForBounds(float width, float height) {
    const float pitch = mainCameraPitchInRadians();
    // Backs away from the origin against the view direction, taking the yaw as 0: a pitch of 0
    // gives a place on negative z, and 90 one straight above.
    return Vec3(0, std::sin(pitch), -std::cos(pitch)) * distanceToFit(width, height);
}

void CameraUtils::cameraToPlaneParallelToCameraPlane(float width, float height) {
    Camera::main()->transform().setPosition(getCameraPositionForBounds(width, height));
}

void CameraUtils::cameraToBounds(const Bounds& box) {
    const float distance = distanceToFit(box.size.x, box.size.y);
    // Raises the camera so that its line of sight meets the box's centre height at z 0: a pitch of
    // 45 at distance 10 needs a rise of 10. The box's own depth is not used.
    const float rise = std::tan(mainCameraPitchInRadians()) * distance;
    Camera::main()->transform().setPosition({box.center.x, box.center.y + rise, -distance});
}

}  // namespace quellor
