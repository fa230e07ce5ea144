#pragma once

#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "game/prelude.h"

namespace quellor {

/// The prototype scenes know the character by its tag.
inline bool isPlayer(const Collider& collider) {
    return collider.object().tag == "Player";
}

enum class CharacterStatus { IDLE, WALKING, RUNNING, ACTION };
enum class IdlePhase { IDLE1, IDLE2, IDLE3 };

/// A rig that the mouse swings around the character, with the camera below it.
class KaltuSimpleCameraControllerV2 : public Component {
public:
    Ref<Transform> Target;
    Ref<Transform> CameraT;
    Vec3 DirectionPoint;
    bool MouseLocked = true;
    float InitialDistanceFromTarget = -2;  ///< The camera's world z at the start.
    float TargetHeightOffset = -0.55f;
    float Smoothing = 1;  ///< Degrees for each unit of mouse movement.
    float lookUpMax = 25, lookUpMin = -25;
    Vec3 camRotation;  ///< Pitch, yaw and roll.
    Vec3 POV;          ///< Ahead of the camera, at the target's height.

protected:
    void OnStart() override;
    void OnUpdate() override;
};

/// Walks and runs a character the way its camera looks, and lets it fidget while it stands. It belongs on a root of the
/// scene, beside a rigid body.
class KaltuSimpleCharacterControllerV2 : public Component {
public:
    float WalkingSpeed = 15, RunningSpeed = 20;
    Key Run = Key::None, Move = Key::None;
    Ref<KaltuSimpleCameraControllerV2> myCameraController;
    Ref<Animator> myAnim;
    Ref<Transform> T_Mesh;  ///< The visible body.
    bool ActivateRandomIdle = true;
    bool StopMovement = false;

    CharacterStatus CurrentCharacterStatus = CharacterStatus::IDLE;  ///< ACTION freezes it.
    IdlePhase CurrentIdlePhase = IdlePhase::IDLE1;
    float Speed = 0;
    int IdleCounter = 0, idleMaxCounter = 0;  ///< Frames towards the next idle.
    Ref<Rigidbody> rb;
    Vec3 direction;

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    void move();
    void manageIdle();
    void restartIdleCount();
    void setIdles(int first, int second, int third) const;
};

/// The controller on the root above a component.
KaltuSimpleCharacterControllerV2& controllerOf(const Component& part);

// These three tell the controller which state its animator has entered.

class SetIdleStatusForCharacter : public StateBehaviour {
public:
    void OnStateEnter(Animator& animator) override;
};

class SetWalkingStatusForCharacter : public StateBehaviour {
public:
    void OnStateEnter(Animator& animator) override;
};

class SetRunningStatusForCharacter : public StateBehaviour {
public:
    void OnStateEnter(Animator& animator) override;
};

}  // namespace quellor
