#pragma once

#include "engine/animation/human_pose.h"
#include "engine/scene/object.h"

namespace engine {

using HumanBones = PerBone<Ref<Transform>>;

/// The bone's object at any depth below `root`, or unset.
Ref<Transform> findHumanBone(const Transform& root, HumanBone bone);
/// Throws, naming the bone, when one is missing or hangs from the wrong parent.
HumanBones requireHumanBones(const Transform& root);

/// Both are in the parents' spaces.
HumanPose readPose(const HumanBones& bones);
void writePose(const HumanBones& bones, const HumanPose& pose);

}  // namespace engine
