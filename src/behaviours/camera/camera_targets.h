#pragma once

#include "behaviours/camera/camera_multi_target.h"
#include "engine/animation/animator.h"
#include "engine/ik/full_body_ik.h"
#include "game/util/generator.h"

/// Each fills the main camera's list of targets from its level, whenever it is enabled.
namespace quellor {

/// Frames the hands and feet of every character and puppet.
class AssignAllActiveAnimatorLimbsToCameraMultiTarget : public Generator {
public:
    std::string leftFootLimbName = "mixamorig:LeftFoot";
    std::string rightFootLimbName = "mixamorig:RightFoot";
    std::string leftHandLimbName = "mixamorig:LeftHand";
    std::string rightHandLimbName = "mixamorig:RightHand";
    std::string headName = "mixamorig:Head";
    bool keepExistingTargets = false;
    bool includeHead = false;
    bool waitUntilEndOfFrame = false;
    List<Ref<Animator>> optionalAnimatorList;  ///< In place of all the level's characters and puppets.

    void findAndAssignLimbs();
    void generate() override { findAndAssignLimbs(); }
    void clearGenerated() override {}

protected:
    void OnEnable() override { start(doAssign()); }

private:
    Routine doAssign();
    void addLimbs(const Transform& character, CameraMultiTarget::Targets& targets) const;
};

/// Frames the object of every animator.
class AssignAllActiveAnimatorsToCameraMultiTarget : public Component {
public:
    bool keepExistingTargets = false;

protected:
    void OnEnable() override;
};

/// Frames some of one character's effector bones, or the handles that move them.
class AssignIKEffectorsToCameraMultiTarget : public Component {
public:
    List<IKEffectorType> effectors;
    bool keepExistingTargets = false;
    Ref<FullBodyIK> ik;
    bool assignAtEndOfFrame = true;
    bool assignControlPoints = false;
    bool snapToY = false;  ///< Their moves up and down do not move the camera.

protected:
    void OnEnable() override { start(doAssign()); }

private:
    Routine doAssign();
    void addControlPoints(CameraMultiTarget::Targets& targets) const;
};

/// Freezes the framing, by swapping each target for an empty object in its place.
class CameraSwapTargetsWithClones : public Component {
public:
    bool waitForEndOfFrame = false;

    void swap();

protected:
    void OnEnable() override { start(doSwap()); }

    /// The clone is still inactive.
    virtual void setUpClone(Object& /*clone*/, Transform& /*replaced*/) {}

private:
    Routine doSwap();
};

/// The same, but each clone follows its target sideways, at a limited speed.
class CameraSwapTargetsWithFollowingClonesSnapToY : public CameraSwapTargetsWithClones {
public:
    CameraSwapTargetsWithFollowingClonesSnapToY() { waitForEndOfFrame = true; }

protected:
    void setUpClone(Object& clone, Transform& replaced) override;
};

}  // namespace quellor
