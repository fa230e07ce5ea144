/*
 * Places a character and a phone by copying poses from marker transforms, at random or on a key
 * press.
 */
#include "posing/props/phone_props.h"

#include "engine/animation/animator.h"
#include "engine/input/input.h"

namespace quellor {
namespace {

void copyPose(const Transform& from, Transform& to) {
    to.setPositionAndRotation(from.position(), from.rotation());
}

}  // namespace

COMPONENT(PhonePositionManager, Component,
          FIELDS(anim, anims, AvatarPositions, CellphonePositions, myAvatar, cellphone), ACTIONS(ResetPos));

void PhonePositionManager::ResetPos() {
    // One index serves all three lists, so they need matching order and length, with at least one
    // spot.
    const int spot = rng().range(0, AvatarPositions.count());
    copyPose(*AvatarPositions[spot], *myAvatar);
    copyPose(*CellphonePositions[spot], *cellphone);
    anim->controller = anims[spot];
}

COMPONENT(PhoneCorrector, Component, FIELDS(OldPhone, NewPhone));

void PhoneCorrector::OnUpdate() {
    if (!input().wasPressed(Key::C)) return;
    // With several children of the same tag the last one wins, and with none the earlier reference
    // is kept.
    for (const Ref<Transform>& child : transform().children()) {
        if (child->object().tag == "ptarget") OldPhone = child;
        if (child->object().tag == "MainCamera") NewPhone = child;
    }
    copyPose(*OldPhone, *NewPhone);
}

}  // namespace quellor
