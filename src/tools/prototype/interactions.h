#pragma once

#include "engine/audio/audio_source.h"
#include "engine/physics/contact_listener.h"
#include "engine/ui/canvas.h"
#include "tools/prototype/character_kit.h"

namespace quellor {

/// Lets the character shoulder a body and put it down again. The two bodies are swapped behind a black screen.
class PickAndCarryBody : public Component {
public:
    bool PickAvaliable = false;  ///< A body is in reach.
    bool Carrying = false;
    Key PickButton = Key::None;
    Ref<Animator> myAnim;
    Ref<Object> ObjectToPick;    ///< The body on the floor.
    Ref<Object> CarryingObject;  ///< The body on the shoulder.
    Ref<Canvas> BlackScreenCanvas;
    Ref<AudioSource> myAudioSource;
    Ref<AudioClip> PickingClip, LeavingClip;  ///< The screen stays black while they play.
    bool IsCarrying = false;

    void PickingCaller() { start(doPick()); }

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    Routine doPick();
    Routine doLeave();
    Routine doSwap(bool ontoShoulder, Ref<AudioClip> clip);
};

/// The body on the floor, with a sphere trigger for the character's reach.
class ObjectToPick : public Component, public ContactListener {
public:
    Ref<Object> Message;  ///< The hint, shown while the character is in reach.
    bool picked = false;  ///< The key P flips it.

protected:
    void OnEnable() override;
    void OnStart() override { Message->setActive(false); }
    void OnUpdate() override;
    void OnTriggerEnter(Collider& other) override { setInReach(other, true); }
    void OnTriggerExit(Collider& other) override { setInReach(other, false); }

private:
    void setInReach(const Collider& other, bool inReach) const;
};

/// On the picking state: freezes the character, and has it take the body some frames in.
class PIckBodyBehaviour : public StateBehaviour {
public:
    int FrameToActivate = 0;
    int counter = 0;
    bool played = false;

    void OnStateEnter(Animator& animator) override;
    void OnStateUpdate(Animator& animator) override;
};

/// Return sends the character walking to a seat.
class SittingControllerTest : public Component {
public:
    Ref<Animator> anim;
    bool move = false;
    float walkspeed = 1;
    Ref<Transform> sittingtrigger;

protected:
    void OnUpdate() override;
};

/// A seat's trigger, which settles a character that walks into it onto the seat.
class SittingManager : public Component, public ContactListener {
public:
    bool sit = false;
    bool called = false;                ///< It is settling someone.
    int counter = 75, maxcounter = 75;  ///< Frames.
    float SpeedRotating = 7, SpeedSitting = 1;
    Ref<Transform> SittingCoord;
    Ref<Transform> player;

protected:
    void OnStart() override { counter = maxcounter; }
    void OnUpdate() override;
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace quellor
