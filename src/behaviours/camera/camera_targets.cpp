/*
 * Builds the list of objects that the main camera frames, out of a level's animators, puppets,
 * effector bones or guide points, or out of clones of the present targets. Each path fills a local
 * list and hands it to the camera in one SetTargets call at the end. Three of the components start
 * a routine that can first wait for the end of the frame. A swap reads the targets that the camera
 * has at that moment, so it has to run after the component that assigns them.
 */
#include "behaviours/camera/camera_targets.h"

#include "behaviours/follow/followers.h"
#include "engine/puppet/puppet.h"
#include "game/flow/level.h"
#include "game/util/transform_utils.h"
#include "posing/ik/ik_guide_point.h"
#include "posing/ik/ik_utils.h"

namespace quellor {

COMPONENT(AssignAllActiveAnimatorLimbsToCameraMultiTarget, Generator,
          FIELDS(leftFootLimbName, rightFootLimbName, leftHandLimbName, rightHandLimbName, headName,
                 keepExistingTargets, includeHead, waitUntilEndOfFrame, optionalAnimatorList),
          ACTIONS(findAndAssignLimbs));
COMPONENT(AssignAllActiveAnimatorsToCameraMultiTarget, Component, FIELDS(keepExistingTargets));
COMPONENT(AssignIKEffectorsToCameraMultiTarget, Component,
          FIELDS(effectors, keepExistingTargets, ik, assignAtEndOfFrame, assignControlPoints, snapToY));
COMPONENT(CameraSwapTargetsWithClones, Component, FIELDS(waitForEndOfFrame), ACTIONS(swap));
COMPONENT(CameraSwapTargetsWithFollowingClonesSnapToY, CameraSwapTargetsWithClones);

namespace {

using Targets = CameraMultiTarget::Targets;
using SharedTargets = CameraMultiTarget::SharedTargets;

constexpr int BONE_SEARCH_DEPTH = 10;
constexpr float CLONE_SPEED = 5;

/// A list of its own, which the camera takes only once it is complete.
Targets startingTargets(bool keepExisting) {
    // Copies the camera's list instead of sharing it, so that additions do not show in the framing
    // before the new list is handed over.
    return keepExisting ? *CameraMultiTarget::of()->GetTargets() : Targets();
}

void setCameraTargets(Targets targets) {
    CameraMultiTarget::of()->SetTargets(SharedTargets(std::move(targets)));
}

}  // namespace

void AssignAllActiveAnimatorLimbsToCameraMultiTarget::findAndAssignLimbs() {
    const Level& level = *findLevelParent(this);
    // An empty list stands for the whole level. This also decides about puppets: once animators
    // are named, no puppet is added.
    const bool takesAll = optionalAnimatorList.empty();
    Targets targets = startingTargets(keepExistingTargets);
    for (const Ref<Animator>& animator : takesAll ? findAll<Animator>(level) : optionalAnimatorList) {
        addLimbs(animator->transform(), targets);
    }
    for (const Ref<Puppet>& puppet : findAll<Puppet>(level)) {
        // A disabled puppet is passed over, while its character may still come in through an
        // animator above.
        if (takesAll && puppet->enabled()) addLimbs(puppet->transform(), targets);
    }
    setCameraTargets(std::move(targets));
}

Routine AssignAllActiveAnimatorLimbsToCameraMultiTarget::doAssign() {
    // Without the flag the search runs at once, as it does when called through findAndAssignLimbs.
    if (waitUntilEndOfFrame) co_await endOfFrame();
    findAndAssignLimbs();
}

void AssignAllActiveAnimatorLimbsToCameraMultiTarget::addLimbs(const Transform& character, Targets& targets) const {
    List<std::string> names{leftFootLimbName, rightFootLimbName, leftHandLimbName, rightHandLimbName};
    if (includeHead) names.push_back(headName);
    for (const std::string& limb : names) {
        const Ref<Transform> bone = find<Transform>(character, limb, BONE_SEARCH_DEPTH);
        // A character that lacks a bone of this name adds nothing for it. The check for duplicates
        // matters because one bone can be reached twice: through an animator and a puppet, or as a
        // target that was kept. Listed once, it stays a single target.
        if (bone && !targets.contains(bone->object())) targets.push_back(bone->object());
    }
}

void AssignAllActiveAnimatorsToCameraMultiTarget::OnEnable() {
    // There is no wait here, so the list holds the animators that the search finds at the moment
    // of enabling.
    Targets targets = startingTargets(keepExistingTargets);
    for (const Ref<Animator>& animator : findAll<Animator>(findLevelParent(this)))
        targets.push_back(animator->object());
    setCameraTargets(std::move(targets));
}

Routine AssignIKEffectorsToCameraMultiTarget::doAssign() {
    if (assignAtEndOfFrame) co_await endOfFrame();
    Targets targets = startingTargets(keepExistingTargets);
    if (assignControlPoints) {
        addControlPoints(targets);
    } else {
        // Bones come in the order of `effectors`, one for each entry. For control points the same
        // list is just a filter, and the order is that of the search.
        for (const IKEffectorType type : effectors) {
            targets.push_back(IKUtils::getBoneReferenceForEffector(ik, type)->object());
        }
    }
    setCameraTargets(std::move(targets));
    // Comes after the targets are set, because the added component replaces whatever the camera is
    // framing. Its constructor also turns on the wait for the end of the frame.
    if (snapToY) object().add<CameraSwapTargetsWithFollowingClonesSnapToY>();
}

void AssignIKEffectorsToCameraMultiTarget::addControlPoints(Targets& targets) const {
    for (const Ref<IKGuidePoint>& point : findAll<IKGuidePoint>(findLevelParent(this))) {
        // Other characters in the level can have guide points too, so both the IK and the effector
        // type have to match.
        if (point->ik == ik && effectors.contains(point->effectorType))
            targets.push_back(point->controlPoint->object());
    }
}

void CameraSwapTargetsWithClones::swap() {
    Transform& level = findLevelParent(this)->transform();
    CameraMultiTarget& framing = *CameraMultiTarget::of();
    Targets clones;
    // Keeps the old list at hand while the new one is built; the camera goes on framing the old
    // targets until SetTargets below.
    const SharedTargets replaced = framing.GetTargets();
    for (const Ref<Object>& target : *replaced) {
        const Ref<Object> clone = createObject(target->name() + " (Camera Target)", level);
        // Kept inactive until its place and components are set, so that a follower does not start
        // work before it has a target.
        clone->setActive(false);
        clone->transform().setPosition(target->transform().position());
        setUpClone(*clone, target->transform());
        clone->setActive(true);
        clones.push_back(clone);
    }
    framing.SetTargets(SharedTargets(std::move(clones)));
}

Routine CameraSwapTargetsWithClones::doSwap() {
    if (waitForEndOfFrame) co_await endOfFrame();
    swap();
}

void CameraSwapTargetsWithFollowingClonesSnapToY::setUpClone(Object& clone, Transform& replaced) {
    const Ref<SmoothFollowTransform> follower = clone.add<SmoothFollowTransform>();
    follower->target = replaced;
    // At 5 units a second, a target that jumps 10 units sideways is caught up with after two
    // seconds at the earliest.
    follower->maxDistanceMovedPerSecond = CLONE_SPEED;
    // The clone keeps the height it was given in swap, whatever its target does later.
    follower->ignoreY = true;
}

}  // namespace quellor
