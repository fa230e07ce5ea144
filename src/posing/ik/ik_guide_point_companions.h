#pragma once

#include "posing/ik/ik_guide_point.h"

/// What works beside the IK guide points: holding and resetting them, sliding and turning them, and designers' notes.
namespace quellor {

/// Holds the weight of the body's effector, and keeps a snapshot of where chosen effectors started.
class IKRestrictBoneMovement : public Component {
public:
    Ref<TouchPlane> touchPlane;
    Ref<FullBodyIK> ik;
    Ref<IKBoneOrientationCache> restrictedCache;
    List<IKEffectorType> restrictedTypes;
    float bodyPositionWeight = 1;

    virtual void handleTouchToggled(Vec3 /*worldPosition*/, bool /*touchDown*/) {}
    virtual void handleTouchMoved(Vec3 /*worldPosition*/, Vec3 /*touchDelta*/) {}

protected:
    void OnStart() override;
    void OnLateUpdate() override;
    void OnDisable() override;

private:
    Routine doCreateBoneOrientations();
};

/// While authoring, stands each IK guide point below it on one pose, turned along the way to another.
class IKGuidePointTouchPlaneConfigurator : public Generator {
public:
    Ref<IKBoneOrientationCache> sourcePose;
    Ref<IKBoneOrientationCache> targetPose;
    Vec3 angleOffset{0, -90, 0};

    void generate() override;
    void clearGenerated() override {}
};

/// Resets its points when enabled.
class ResetIKGuidePoints : public Component {
public:
    List<Ref<IKGuidePoint>> guidePoints;

protected:
    void OnEnable() override;
};

/// Slides a point along one world axis, to one place while the screen is touched and to another while it is not.
class MoveGuideControlPointOnTouch : public Component {
public:
    Ref<IKGuidePoint> guidePoint;
    Vec3 axis;  ///< Its first component that is not zero picks the axis.
    Vec3 valueWhenTouchUp;
    Vec3 valueWhenTouchDown;
    float duration = 0.5f;
    Ref<Level> level;
    RoutineHandle currentCoroutine;
    Event<> touchUpListeners;    ///< Told at once.
    Event<> touchDownListeners;  ///< Told when the slide ends with the finger still down.
    bool touchDown = false;

    void handleTouchToggled(bool down);

protected:
    void OnStart() override;
    void OnDisable() override;

private:
    Routine doSyncEffector();
};

/// At its start, turns a point's object, and so its plane, as its own is turned. The control point stays in place.
class ChangeGuidePointRotation : public Component {
public:
    Ref<IKGuidePoint> guidePoint;

protected:
    void OnStart() override;
};

/// A designer's note of a character's hand and its hint.
class IKPoser : public Component {
public:
    Ref<FullBodyIK> ik;
    Ref<Transform> leftHandBone;
    Ref<Transform> hint;
};

/// A designer's note of the effectors that a point should leave alone.
class IKRestrictGuidePoint : public Component {
public:
    Ref<IKGuidePoint> guidePoint;
    Ref<TouchPlane> touchPlane;
    List<IKEffectorType> restrictedTypes;
    Ref<IKBoneOrientationCache> restrictedCache;
};

}  // namespace quellor
