/*
 * Stores a character's pose as marker objects and plays it back. A marker copies position and
 * rotation from a bone or an effector into its own transform, and later writes them to either one;
 * the cache does this for its whole list of markers. Writing to effectors sets goals for the
 * solver, while writing to bones moves the skeleton directly.
 */
#include "posing/ik/ik_bone_orientation.h"

#include "game/util/transform_utils.h"

namespace quellor {

COMPONENT(IKBoneOrientation, Component, FIELDS(type, ik),
          ACTIONS(assignToEffector, assignToBone, saveBoneOrientation, saveEffectorOrientation));
COMPONENT(IKBoneOrientationCache, Generator, FIELDS(ik, orientations),
          ACTIONS(createType, saveBoneOrientations, saveEffectorOrientations, assignToEffectors, assignToBones,
                  assignBonesToAnimator));

// Looks up effector and bone afresh on each call, so a marker works before it has started. A
// marker without `ik` needs a cache among its parents to take it from.
IKEffector& IKBoneOrientation::bind() {
    if (!ik) ik = findParent<IKBoneOrientationCache>(this)->ik;
    effector = ik->effector(type);
    bone = effector->bone;
    return *effector;
}

void IKBoneOrientation::assignToEffector() {
    IKEffector& goal = bind();
    goal.position = transform().position();
    goal.rotation = transform().rotation();
}

void IKBoneOrientation::assignToBone() {
    bind().bone->setPositionAndRotation(transform().position(), transform().rotation());
}

void IKBoneOrientation::saveBoneOrientation() {
    const Transform& source = *bind().bone;
    transform().setPositionAndRotation(source.position(), source.rotation());
}

void IKBoneOrientation::saveEffectorOrientation() {
    const IKEffector& source = bind();
    transform().setPositionAndRotation(source.position, source.rotation);
}

bool IKBoneOrientation::isPositionChanged(float variance) {
    return glm::distance(transform().position(), bind().bone->position()) > variance;
}

void IKBoneOrientationCache::generate() {
    // The cache moves onto the character before the markers are made, since moving it afterwards
    // would drag its children off the bones.
    transform().setPositionAndRotation(ik->transform().position(), ik->transform().rotation());
    for (int type = 0; type < IK_EFFECTOR_COUNT; ++type) createType(static_cast<IKEffectorType>(type));
}

void IKBoneOrientationCache::createType(IKEffectorType type) {
    const Ref<IKBoneOrientation> marker = createObject(formatText("{}", type), transform())->add<IKBoneOrientation>();
    marker->type = type;
    // Must be set before saving, or bind() would look for a cache to supply it.
    marker->ik = ik;
    marker->saveBoneOrientation();
}

void IKBoneOrientationCache::findOrientationsIfNone() {
    // Searches only while the list is empty, so markers added later are not picked up here.
    if (orientations.empty()) orientations = findAll<IKBoneOrientation>(this);
}

void IKBoneOrientationCache::saveBoneOrientations() {
    findOrientationsIfNone();
    for (const auto& marker : orientations) marker->saveBoneOrientation();
}

void IKBoneOrientationCache::saveEffectorOrientations() {
    findOrientationsIfNone();
    for (const auto& marker : orientations) marker->saveEffectorOrientation();
}

// Uses the list as it stands, without a search; an empty list changes nothing.
void IKBoneOrientationCache::assignToEffectors() {
    for (const auto& marker : orientations) marker->assignToEffector();
}

void IKBoneOrientationCache::assignToBones() {
    for (const auto& marker : orientations) marker->assignToBone();
}

// Writes effector goals just as assignToEffectors() does, but searches for the markers anew and
// leaves `orientations` alone.
void IKBoneOrientationCache::assignBonesToAnimator() {
    for (const auto& marker : findAll<IKBoneOrientation>(this)) marker->assignToEffector();
}

Ref<IKBoneOrientation> IKBoneOrientationCache::getCachedOrientation(IKEffectorType type) {
    // Also refreshes the shared list, which the assigning methods and isPositionChanged() then
    // use.
    orientations = findAll<IKBoneOrientation>(this);
    const auto found = std::ranges::find_if(orientations, [&](const auto& marker) { return marker->type == type; });
    return found == orientations.end() ? nullptr : *found;
}

// One marker beyond `variance` is enough; an empty list gives false.
bool IKBoneOrientationCache::isPositionChanged(float variance) {
    return std::ranges::any_of(orientations, [&](const auto& marker) { return marker->isPositionChanged(variance); });
}

}  // namespace quellor
