/*
 * Two sequences run here: shouldering a body and sitting down. For the first, the floor body's
 * trigger sets PickAvaliable, the button raises the animator's "Pick" flag, and the picking state
 * freezes the character and calls PickingCaller() at its chosen frame. The swap then runs behind a
 * black screen and ends by setting the character's status to IDLE. For the second, Return starts a
 * walk towards the seat, whose trigger stops the walk and eases the character into place over a
 * count of frames.
 */
#include "tools/prototype/interactions.h"

#include "engine/physics/rigidbody.h"
#include "game/util/transform_utils.h"

namespace quellor {

COMPONENT(PickAndCarryBody, Component,
          FIELDS(PickAvaliable, Carrying, PickButton, myAnim, ObjectToPick, CarryingObject, BlackScreenCanvas,
                 myAudioSource, PickingClip, LeavingClip, IsCarrying),
          ACTIONS(PickingCaller));
COMPONENT(ObjectToPick, Component, FIELDS(Message));
DATA_ASSET(PIckBodyBehaviour, StateBehaviour, FIELDS(FrameToActivate));
COMPONENT(SittingControllerTest, Component, FIELDS(anim, move, walkspeed, sittingtrigger));
COMPONENT(SittingManager, Component, FIELDS(sit, maxcounter, SpeedRotating, SpeedSitting, SittingCoord));

void PickAndCarryBody::OnStart() {
    ObjectToPick->setActive(true);
    CarryingObject->setActive(false);
    BlackScreenCanvas->object().setActive(false);
}

void PickAndCarryBody::OnUpdate() {
    if (!input().wasPressed(PickButton)) return;
    // This just asks the animator; the swap waits until PIckBodyBehaviour reaches its frame.
    if (PickAvaliable) myAnim->setBool("Pick", true);
    if (IsCarrying) start(doLeave());
}

Routine PickAndCarryBody::doPick() {
    PickAvaliable = false;
    myAnim->setBool("Pick", false);
    co_await doSwap(true, PickingClip);
    // Set after the swap has finished, so a press while the screen is black cannot start
    // doLeave().
    IsCarrying = true;
}

Routine PickAndCarryBody::doLeave() {
    // Cleared before the first wait, so a second press does not start another doLeave().
    IsCarrying = false;
    // Done while the body is still inactive, so it appears at the character's feet. Its height is
    // left as it was.
    TransformUtils::set(ObjectToPick).x(transform().position().x).z(transform().position().z);
    co_await doSwap(false, LeavingClip);
}

Routine PickAndCarryBody::doSwap(bool ontoShoulder, Ref<AudioClip> clip) {
    constexpr int CARRYING_LAYER = 2;
    BlackScreenCanvas->object().setActive(true);
    myAnim->setLayerWeight(CARRYING_LAYER, ontoShoulder ? 1 : 0);
    ObjectToPick->setActive(!ontoShoulder);
    CarryingObject->setActive(ontoShoulder);
    myAudioSource->volume = 0.6f;
    myAudioSource->playOneShot(clip);
    co_await seconds(clip->length());
    BlackScreenCanvas->object().setActive(false);
    // The picking state set ACTION, under which the controller's OnUpdate() does nothing. This
    // gives movement back.
    controllerOf(*this).CurrentCharacterStatus = CharacterStatus::IDLE;
}

void ObjectToPick::OnEnable() {
    picked = false;
    Message->setActive(true);
    get<SphereCollider>()->setEnabled(true);
}

void ObjectToPick::OnUpdate() {
    if (input().wasPressed(Key::P)) {
        picked = !picked;
        get<SphereCollider>()->setEnabled(!picked);
    }
    if (picked) Message->setActive(false);
}

void ObjectToPick::setInReach(const Collider& other, bool inReach) const {
    if (!isPlayer(other)) return;
    // The collider tagged as the player must have a PickAndCarryBody on the same object, as the
    // result is used unchecked.
    other.get<PickAndCarryBody>()->PickAvaliable = inReach;
    Message->setActive(inReach);
}

void PIckBodyBehaviour::OnStateEnter(Animator& animator) {
    controllerOf(animator).CurrentCharacterStatus = CharacterStatus::ACTION;
    counter = 0;
    played = false;
}

void PIckBodyBehaviour::OnStateUpdate(Animator& animator) {
    if (counter < FrameToActivate) ++counter;
    // The counter stays at FrameToActivate once there, so `played` keeps the call to one for each
    // entry. With 3, the third update calls and the fourth finds `played` set; 0 calls on the
    // first update, and a negative value does not call at all.
    if (counter != FrameToActivate || std::exchange(played, true)) return;
    animator.transform().root().get<PickAndCarryBody>()->PickingCaller();
}

void SittingControllerTest::OnUpdate() {
    if (input().wasPressed(Key::Return)) {
        anim->setBool("Walking", true);
        move = true;
    }
    if (!move) return;
    transform().setPosition(moveTowards(transform().position(), sittingtrigger->position(), walkspeed * Time::delta()));
}

void SittingManager::OnTriggerEnter(Collider& other) {
    if (!isPlayer(other)) return;
    player = other.transform();
    Rigidbody& body = *other.get<Rigidbody>();
    // With collisions and gravity on, physics would work against the easing in OnUpdate().
    body.detectCollisions = body.useGravity = false;
    other.get<Animator>()->setBool("Sitting", true);
    // Otherwise the walk and the seat would both move the character in the same frame.
    other.get<SittingControllerTest>()->move = false;
    counter = 0;
    called = true;
}

void SittingManager::OnUpdate() {
    if (!called || sit) return;
    player->setPositionAndRotation(
        moveTowards(player->position(), SittingCoord->position(), SpeedSitting * Time::delta()),
        nlerp(player->rotation(), SittingCoord->rotation(), SpeedRotating * Time::delta()));
    // The end is decided by frames, not by arrival. At 60 frames a second, 75 frames last 1.25
    // seconds, so a SpeedSitting of 1 covers about 1.25 units at most.
    if (++counter < maxcounter) return;
    sit = true;
    called = false;
}

}  // namespace quellor
