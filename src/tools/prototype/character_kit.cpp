/*
 * Mouse and key input swings a camera rig and drives a character where that rig faces. The rig's
 * controller leaves a point ahead of the camera in POV, and move() reads it, along with the rig's
 * forward direction, to turn the mesh and push the body. move() also sets the animator's flags; as
 * the animator enters a state, that state's behaviour writes CurrentCharacterStatus back through
 * controllerOf(). OnUpdate() reads the status to choose between freezing, moving and fidgeting.
 */
#include "tools/prototype/character_kit.h"

#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"

namespace quellor {

COMPONENT(KaltuSimpleCameraControllerV2, Component,
          FIELDS(Target, CameraT, DirectionPoint, MouseLocked, InitialDistanceFromTarget, TargetHeightOffset, Smoothing,
                 lookUpMax, lookUpMin));
COMPONENT(KaltuSimpleCharacterControllerV2, Component,
          FIELDS(WalkingSpeed, RunningSpeed, Run, Move, myCameraController, myAnim, T_Mesh, ActivateRandomIdle,
                 StopMovement));
DATA_ASSET(SetIdleStatusForCharacter, StateBehaviour);
DATA_ASSET(SetWalkingStatusForCharacter, StateBehaviour);
DATA_ASSET(SetRunningStatusForCharacter, StateBehaviour);

void KaltuSimpleCameraControllerV2::OnStart() {
    Target->translate(UP * TargetHeightOffset);
    // Comes after the shift above, so that the camera takes the target's corrected height.
    CameraT->setPosition({Vec2(Target->position()), InitialDistanceFromTarget});
    const Quat turn = transform().localRotation();
    camRotation = {turn.x, turn.y, turn.z};
    if (MouseLocked) input().cursorLocked = true;
}

void KaltuSimpleCameraControllerV2::OnUpdate() {
    // Pitch stops at the limits while yaw runs on: at pitch 20, a further 10 gives 30, which is
    // cut to lookUpMax, 25.
    camRotation.x = clamp(camRotation.x - input().axis(Axis::MouseY) * Smoothing, lookUpMin, lookUpMax);
    camRotation.y += input().axis(Axis::MouseX) * Smoothing;
    transform().setLocalEulerAngles(camRotation);

    const Vec3 eye(CameraT->position().x, Target->position().y, CameraT->position().z);
    // The eye sits at the target's height, so this ray is level. The distance is negative by
    // default, and -2 * -2 follows the ray 4 units forward; a positive one would put POV behind
    // the camera.
    POV = Ray{eye, normalized(Target->position() - eye)}.pointAt(InitialDistanceFromTarget * -2);
}

void KaltuSimpleCharacterControllerV2::OnStart() {
    CurrentCharacterStatus = CharacterStatus::IDLE;
    CurrentIdlePhase = IdlePhase::IDLE1;
    rb = get<Rigidbody>();
    setIdles(0, 0, 0);
    restartIdleCount();
}

void KaltuSimpleCharacterControllerV2::OnUpdate() {
    if (CurrentCharacterStatus == CharacterStatus::ACTION) return;
    if (!StopMovement) move();
    if (CurrentCharacterStatus == CharacterStatus::IDLE && ActivateRandomIdle) manageIdle();
}

void KaltuSimpleCharacterControllerV2::move() {
    constexpr float WALKING_VIEW = 50, RUNNING_VIEW = 70;
    const bool runs = input().isHeld(Run), moves = input().isHeld(Move);
    Speed = !moves ? 0 : runs ? RunningSpeed : WalkingSpeed;
    myAnim->setBool("Running", runs);
    myAnim->setBool("Walking", moves);
    float& fieldOfView = myCameraController->CameraT->get<Camera>()->fieldOfView;
    // Closes a share of the gap each frame: at RunningSpeed 20 and 0.02 seconds the share is 0.4,
    // so 50 goes to 58 on the way to 70. It precedes the return below so that the view also
    // narrows after a stop.
    fieldOfView = lerp(fieldOfView, runs && moves ? RUNNING_VIEW : WALKING_VIEW, RunningSpeed * Time::delta());
    if (!moves) return;

    setIdles(0, 0, 0);
    restartIdleCount();
    T_Mesh->lookAt(myCameraController->POV * Vec3(1, 0, 1));
    direction = myCameraController->transform().forward();
    rb->movePosition(rb->destination() + direction * Time::delta() * Speed);
}

void KaltuSimpleCharacterControllerV2::manageIdle() {
    if (++IdleCounter < idleMaxCounter) return;
    restartIdleCount();
    if (CurrentIdlePhase == IdlePhase::IDLE1) {
        CurrentIdlePhase = IdlePhase::IDLE2;
        setIdles(0, rng().range(1, 4), 0);
    } else if (CurrentIdlePhase == IdlePhase::IDLE2) {
        CurrentIdlePhase = IdlePhase::IDLE3;
        setIdles(0, 0, rng().range(1, 3));
    } else {
        CurrentIdlePhase = IdlePhase::IDLE1;
        setIdles(1, 0, 0);
    }
}

void KaltuSimpleCharacterControllerV2::restartIdleCount() {
    IdleCounter = 0;
    // Counted in frames, so the pause depends on the frame rate: 300 frames last 5 seconds at 60 a
    // second.
    idleMaxCounter = rng().range(300, 1000);
}

void KaltuSimpleCharacterControllerV2::setIdles(int first, int second, int third) const {
    myAnim->setInteger("Idle1", first);
    myAnim->setInteger("Idle2", second);
    myAnim->setInteger("Idle3", third);
}

KaltuSimpleCharacterControllerV2& controllerOf(const Component& part) {
    return *part.transform().root().get<KaltuSimpleCharacterControllerV2>();
}

void SetIdleStatusForCharacter::OnStateEnter(Animator& animator) {
    controllerOf(animator).CurrentCharacterStatus = CharacterStatus::IDLE;
    // manageIdle() leaves IDLE1 for IDLE2, so the first fidget after a stop comes from the second
    // group.
    controllerOf(animator).CurrentIdlePhase = IdlePhase::IDLE1;
}

void SetWalkingStatusForCharacter::OnStateEnter(Animator& animator) {
    controllerOf(animator).CurrentCharacterStatus = CharacterStatus::WALKING;
}

void SetRunningStatusForCharacter::OnStateEnter(Animator& animator) {
    controllerOf(animator).CurrentCharacterStatus = CharacterStatus::RUNNING;
}

}  // namespace quellor
