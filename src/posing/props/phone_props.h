#pragma once

#include "engine/physics/contact_listener.h"
#include "game/prelude.h"

namespace engine {
class Animator;
class AnimatorController;
}  // namespace engine

namespace quellor {

/// Puts a character and a phone at one of several spots, picked at random at the start and on each trigger contact.
class PhonePositionManager : public Component, public ContactListener {
public:
    Ref<Animator> anim;
    // An entry of each for every spot.
    List<Ref<AnimatorController>> anims;
    List<Ref<Transform>> AvatarPositions, CellphonePositions;
    Ref<Transform> myAvatar, cellphone;

    void ResetPos();
    void OnTriggerEnter(Collider&) override { ResetPos(); }

protected:
    void OnStart() override { ResetPos(); }
};

/// For developers: the key C gives its child tagged "MainCamera" the pose of its child tagged "ptarget".
class PhoneCorrector : public Component {
public:
    Ref<Transform> OldPhone, NewPhone;

protected:
    void OnUpdate() override;
};

}  // namespace quellor
