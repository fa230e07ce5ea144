#pragma once

#include "posing/blendshape/blend_shape_map.h"

namespace quellor {

class BlendShapeGuidePoint;

/// A line along its object's x axis, from -0.5 to 0.5, that turns the place of its guide point into the weights of
/// "<name>_Pos" and "<name>_Neg". The weights that the mesh starts with are the solution. It needs a renderer on its
/// object, whose box is where the point may go.
class BlendShapeGuideLine : public Component {
public:
    static constexpr int NO_SHAPE = -1;
    static constexpr float HALF_LENGTH = 0.5f;

    Ref<SkinnedMeshRenderer> skinnedMeshRenderer;
    std::string blendShapeName;  ///< Empty uses the next two as they are.
    std::string positionBlendShapeName, negativeBlendShapeName;
    bool centered = false;  ///< One shape, without a suffix, serves both directions.
    bool reversed = false;  ///< The weights are full in the middle and fall towards the ends.
    int positiveBlendShapeIndex = NO_SHAPE, negativeBlendShapeIndex = NO_SHAPE;
    Vec3 lastControlPointPosition;
    Ref<BlendShapeGuidePoint> point;
    Bounds bounds;
    /// Read from the mesh; a line without one may be given them, to have a solution.
    float originalPositiveBlendShapeValue = 0, originalNegativeBlendShapeValue = 0;
    float lenienceRatio = 0.1f;  ///< This near the solution, along the line, counts as on it.
    float targetX = 0;
    float progress = 1;
    float ratio = 0;  ///< -1 at the negative end, 1 at the positive.
    Ref<BlendShapeMap> map;
    bool trimPos = false, trimNeg = false;  ///< Without effect.
    float blendShapeScale = 1;
    bool ignoreProgress = false;
    bool forceIncludeInAutocomplete = false;  ///< Despite `ignoreProgress`.
    bool avoidUpdatingBlendShapeIfControlPointUnchanged = true;

    virtual void setBlendShapeValue(int index, float drive);

    void recalculateBounds();
    float getProgress() const { return progress; }
    float getRatio() const { return ratio; }
    float getBlendShapeScale() const { return blendShapeScale; }
    void setBlendShapeScale(float scale);
    Vec3 getTargetLocalPosition() const { return RIGHT * targetX; }
    Vec3 getCurrentLocalPosition() const;
    void setTargetX(float x) { targetX = x; }
    /// Moves the control point along the line by as much as the mesh's weights stand for.
    void syncControlPointWithBlendShapeValue();
    float transformRatioToBlendShapeWeight(float drive) const;
    float transformBlendShapeWeightToRatio(float weight) const;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

private:
    void readSolution();
    /// Finds a shape, and moves its weight from the mesh into `weight`.
    void takeShape(const std::string& shapeName, int& index, float& weight);
    float weightOf(int index) const;
    void updateBlendShapes();
};

/// A guide line that turns an object towards one of two poses, on top of its animation. Set `centered`: otherwise only
/// the negative half turns it.
class TransformGuideLine : public BlendShapeGuideLine {
public:
    Ref<Transform> movedObject;
    Ref<Transform> positiveLocalTransform, negativeLocalTransform;  ///< Their local rotations are the two poses.
    Quat originalRotation, positiveRotation, negativeRotation;
    float updatedRatio = 0;

    void setBlendShapeValue(int index, float drive) override;

protected:
    void OnStart() override;
    void OnLateUpdate() override;
};

/// A guide line that carries an object along itself. Set `centered`: otherwise only the negative half moves it.
class TransformPositionGuideLine : public BlendShapeGuideLine {
public:
    Ref<Transform> movedObject;
    Vec3 movedObjectPositionOffset;
    float updatedRatio = 0;
    bool ignoreAxisX = false, ignoreAxisY = false, ignoreAxisZ = false;
    float smoothLerp = 0;            ///< The share of the way that is left after each frame.
    Ref<Transform> targetTransform;  ///< Optional; marks the solution.

    void setBlendShapeValue(int index, float drive) override;

protected:
    void OnStart() override;
    void OnUpdate() override;
};

}  // namespace quellor
