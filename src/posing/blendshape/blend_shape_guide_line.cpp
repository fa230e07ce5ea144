/*
 * Turns the position of a control point along a line into a signed ratio that drives a mesh's
 * blend shapes, or the rotation or position of an object. At the start the mesh's weights are read
 * as the solution and cleared. Updates then project the point onto the line, measure progress and
 * pass the drive to the virtual `setBlendShapeValue`. The two subclasses override it to store the
 * ratio, which they apply to their object later.
 */
#include "posing/blendshape/blend_shape_guide_line.h"

#include "game/util/transform_utils.h"
#include "posing/blendshape/blend_shape_guide_point.h"

namespace quellor {
namespace {

constexpr float ONE_SIDED_BOX_SCALE = 0.65f;

/// Gives a line that has no mesh both its halves.
void driveEveryFrameWithoutMesh(BlendShapeGuideLine& line) {
    // A still point must count as well, because `TransformGuideLine` uses up its ratio every
    // frame.
    line.avoidUpdatingBlendShapeIfControlPointUnchanged = false;
    // These index no mesh; they only tell the two sides apart and mark both as present.
    line.positiveBlendShapeIndex = 1;
    line.negativeBlendShapeIndex = 2;
}

}  // namespace

COMPONENT(BlendShapeGuideLine, Component,
          FIELDS(skinnedMeshRenderer, blendShapeName, positionBlendShapeName, negativeBlendShapeName, centered,
                 reversed, originalPositiveBlendShapeValue, originalNegativeBlendShapeValue, lenienceRatio, trimPos,
                 trimNeg, blendShapeScale, ignoreProgress, forceIncludeInAutocomplete,
                 avoidUpdatingBlendShapeIfControlPointUnchanged),
          ACTIONS(recalculateBounds, setBlendShapeScale, setTargetX, syncControlPointWithBlendShapeValue));

void BlendShapeGuideLine::OnCreate() {
    recalculateBounds();
    point = findParent<BlendShapeGuidePoint>(this);
}

void BlendShapeGuideLine::recalculateBounds() {
    bounds = get<Renderer>()->bounds();
    // 1 with a positive shape alone, -1 with a negative one alone, 0 with both or neither, which
    // keeps the whole box.
    const int side = (positiveBlendShapeIndex != NO_SHAPE) - (negativeBlendShapeIndex != NO_SHAPE);
    if (side == 0) return;
    bounds.size *= ONE_SIDED_BOX_SCALE;
    bounds.center += transform().transformVector(RIGHT * (float(side) * HALF_LENGTH / 2));
}

void BlendShapeGuideLine::OnStart() {
    if (skinnedMeshRenderer) readSolution();
    const float solution = originalPositiveBlendShapeValue - originalNegativeBlendShapeValue;
    // A positive weight of half the full one, with no negative weight, puts the target halfway to
    // the positive end.
    targetX = solution / FULL_BLEND_SHAPE_WEIGHT * HALF_LENGTH;
    lastControlPointPosition = point->controlPoint->position();
    recalculateBounds();
    updateBlendShapes();
}

void BlendShapeGuideLine::readSolution() {
    map = skinnedMeshRenderer->get<BlendShapeMap>();
    if (!blendShapeName.empty()) {
        positionBlendShapeName = blendShapeName + (centered ? "" : "_Pos");
        negativeBlendShapeName = blendShapeName + (centered ? "" : "_Neg");
    }
    takeShape(positionBlendShapeName, positiveBlendShapeIndex, originalPositiveBlendShapeValue);
    // Must follow the positive side, which clears the weight it reads: where both sides share one
    // shape, this reads 0 and the solution does not cancel itself out.
    takeShape(negativeBlendShapeName, negativeBlendShapeIndex, originalNegativeBlendShapeValue);
}

void BlendShapeGuideLine::takeShape(const std::string& shapeName, int& index, float& weight) {
    if (shapeName.empty()) return;
    index = map->tryGetBlendShapeIndex(shapeName).value_or(NO_SHAPE);
    if (index == NO_SHAPE) return;
    weight = skinnedMeshRenderer->blendShapeWeight(index);
    skinnedMeshRenderer->setBlendShapeWeight(index, 0);
}

void BlendShapeGuideLine::OnUpdate() {
    const Vec3 position = point->controlPoint->position();
    if (avoidUpdatingBlendShapeIfControlPointUnchanged && approximately(position, lastControlPointPosition)) return;
    lastControlPointPosition = position;
    updateBlendShapes();
}

Vec3 BlendShapeGuideLine::getCurrentLocalPosition() const {
    return RIGHT * clamp(transform().inverseTransformPoint(lastControlPointPosition).x, -HALF_LENGTH, HALF_LENGTH);
}

void BlendShapeGuideLine::updateBlendShapes() {
    float x = getCurrentLocalPosition().x;
    // On a side without a shape the point counts as being at the centre.
    if ((x < 0 ? negativeBlendShapeIndex : positiveBlendShapeIndex) == NO_SHAPE) x = 0;
    // 0 means at the target, within the leniency; 1 is the most, however far away the point is.
    progress = clamp01((std::abs(targetX - x) - lenienceRatio) / HALF_LENGTH);
    ratio = x / HALF_LENGTH;

    // Both sides of a centred line may share one shape, so just one is written, or the second
    // would overwrite the first. Otherwise each side that exists is written, which also resets the
    // idle one.
    const bool drivesPositive = centered ? ratio > 0 : positiveBlendShapeIndex != NO_SHAPE;
    const bool drivesNegative = centered ? ratio <= 0 : negativeBlendShapeIndex != NO_SHAPE;
    if (drivesPositive) setBlendShapeValue(positiveBlendShapeIndex, std::max(ratio, 0.0f));
    if (drivesNegative) setBlendShapeValue(negativeBlendShapeIndex, std::max(-ratio, 0.0f));
}

void BlendShapeGuideLine::setBlendShapeValue(int index, float drive) {
    if (!skinnedMeshRenderer || index == NO_SHAPE) return;
    skinnedMeshRenderer->setBlendShapeWeight(index, transformRatioToBlendShapeWeight(reversed ? 1 - drive : drive));
}

void BlendShapeGuideLine::setBlendShapeScale(float scale) {
    blendShapeScale = scale;
    if (map) updateBlendShapes();
}

float BlendShapeGuideLine::transformRatioToBlendShapeWeight(float drive) const {
    return drive * FULL_BLEND_SHAPE_WEIGHT * blendShapeScale;
}

float BlendShapeGuideLine::transformBlendShapeWeightToRatio(float weight) const {
    // A scale of 0 is taken as 1 to avoid dividing by zero.
    return weight / FULL_BLEND_SHAPE_WEIGHT / (blendShapeScale == 0 ? 1 : blendShapeScale);
}

float BlendShapeGuideLine::weightOf(int index) const {
    return skinnedMeshRenderer && index != NO_SHAPE ? skinnedMeshRenderer->blendShapeWeight(index) : 0;
}

void BlendShapeGuideLine::syncControlPointWithBlendShapeValue() {
    float weight = weightOf(positiveBlendShapeIndex);
    // One shape used for both sides must not be subtracted from itself.
    if (negativeBlendShapeIndex != positiveBlendShapeIndex) weight -= weightOf(negativeBlendShapeIndex);
    ratio = transformBlendShapeWeightToRatio(weight);
    point->controlPoint->translate(transform().transformVector(RIGHT * (ratio * HALF_LENGTH)));
    // Stored so that the next update does not take this move for a drag.
    lastControlPointPosition = point->controlPoint->position();
}

COMPONENT(TransformGuideLine, BlendShapeGuideLine, FIELDS(movedObject, positiveLocalTransform, negativeLocalTransform));

void TransformGuideLine::OnStart() {
    // First, because the base's start already resets the object to it.
    originalRotation = movedObject->localRotation();
    BlendShapeGuideLine::OnStart();
    positiveRotation = positiveLocalTransform->localRotation();
    negativeRotation = negativeLocalTransform->localRotation();
    driveEveryFrameWithoutMesh(*this);
}

void TransformGuideLine::setBlendShapeValue(int index, float drive) {
    updatedRatio = index == positiveBlendShapeIndex ? drive : -drive;
    // Back to rest, so that turns do not add up from frame to frame.
    movedObject->setLocalRotation(originalRotation);
}

void TransformGuideLine::OnLateUpdate() {
    // Cleared once used, so a frame without a new drive adds no turn.
    const float drive = std::exchange(updatedRatio, 0);
    if (drive == 0) return;
    // A drive of -0.5 blends halfway from rest to the negative pose. Only the turn away from rest
    // is applied below, on top of the rotation the object has by then.
    const Quat pose = nlerp(originalRotation, drive > 0 ? positiveRotation : negativeRotation, std::abs(drive));
    // Applied even when the pose is unturned: an end pose may be, and skipping it would leave the rest pose.
    movedObject->setLocalRotation(movedObject->localRotation() * glm::inverse(originalRotation) * pose);
}

COMPONENT(TransformPositionGuideLine, BlendShapeGuideLine,
          FIELDS(movedObject, movedObjectPositionOffset, ignoreAxisX, ignoreAxisY, ignoreAxisZ, smoothLerp,
                 targetTransform));

void TransformPositionGuideLine::OnStart() {
    BlendShapeGuideLine::OnStart();
    driveEveryFrameWithoutMesh(*this);
    // After the base's start, which would otherwise replace this target with one taken from the
    // weights.
    if (targetTransform) targetX = transform().inverseTransformPoint(targetTransform->position()).x;
}

void TransformPositionGuideLine::setBlendShapeValue(int index, float drive) {
    updatedRatio = index == positiveBlendShapeIndex ? drive : -drive;
}

void TransformPositionGuideLine::OnUpdate() {
    BlendShapeGuideLine::OnUpdate();
    if (!movedObject) return;
    const Vec3 current = movedObject->position();
    const Vec3 onLine = transform().transformPoint(RIGHT * (updatedRatio * HALF_LENGTH)) + movedObjectPositionOffset;
    // An ignored axis keeps the object's current coordinate.
    const Vec3 goal = glm::mix(onLine, current, glm::bvec3(ignoreAxisX, ignoreAxisY, ignoreAxisZ));
    // `smoothLerp` is the share of the gap that remains: 0 jumps to the goal, 0.9 closes a tenth
    // of it per update.
    movedObject->setPosition(lerp(goal, current, smoothLerp));
}

}  // namespace quellor
