/*
 * Each frame the gaps between the markers are measured afresh, so the line may bend and stretch,
 * while the spacing of the moved bones is measured once, at creation.
 */
#include "behaviours/ik/bone_chains.h"

namespace quellor {

COMPONENT(SynchronizeAndDistributePositionOfBones, Component, FIELDS(modelOrientations, movedBones), ACTIONS(tick));
COMPONENT(LimitLimbStretching, Component, FIELDS(chain, distanceToleranceRatio, maxDistanceRatio));
RECORD(HumanBoneOffset, FIELDS(bone, rotationOffset, active));

void SynchronizeAndDistributePositionOfBones::OnCreate() {
    distances.assign(modelOrientations.size(), 0);
    distanceBetweenMovedBones = glm::distance(movedBones[0]->position(), movedBones[1]->position());
}

void SynchronizeAndDistributePositionOfBones::tick() {
    for (int i = 1; i < modelOrientations.count(); ++i) {
        distances[i] = glm::distance(modelOrientations[i - 1]->position(), modelOrientations[i]->position());
    }
    for (int i = 0; i < movedBones.count(); ++i) positionBone(i, static_cast<float>(i) * distanceBetweenMovedBones);
}

// Walks along the markers until `length` is used up, then steps back from the marker it overshot.
// With gaps of 2 and 3 and a length of 4, the remainder goes to 2 and then to -1, so the place is
// 1 before the third marker.
void SynchronizeAndDistributePositionOfBones::positionBone(int index, float length) {
    for (int i = 1; i < modelOrientations.count(); ++i) {
        length -= distances[i];
        if (length >= 0) continue;
        const Vec3 end = modelOrientations[i]->position();
        const Vec3 place = end + normalized(end - modelOrientations[i - 1]->position()) * length;
        Transform& bone = *movedBones[index];
        return bone.setRotation(lookRotation(bone.parent()->position() - place));
    }
}

}  // namespace quellor
