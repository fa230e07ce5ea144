#pragma once

#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/physics/physics.h"
#include "game/prelude.h"

namespace quellor {

/// Tries an animal's animations out with the keys 1 to 8.
class Horse : public Component {
public:
    Ref<Animator> horse;

protected:
    void OnUpdate() override;

private:
    Routine doReturn(float delay, const char* from, const char* to);
};

/// A beam of stretched particles, which ends on what it hits and strikes sparks there.
class LaserController : public Component {
public:
    float length = 500;  ///< Ten times its reach.
    float width = 0.1f;
    float OvarAll_Size = 1;
    Ref<Object> hit_effect;  ///< One is made in every frame of contact, so it should destroy itself.
    Ref<Object> laser_add, laser_alpha;
    Ref<Object> trf_scaleController;

protected:
    void OnStart() override { shape(length / 10); }
    void OnUpdate() override;
    virtual std::optional<RayHit> cast() const;

private:
    void shape(float beamLength) const;
};

/// The same in the xy plane.
class LaserController2D : public LaserController {
public:
    void setLength(float l) { length = l; }

protected:
    std::optional<RayHit> cast() const override { return raycastFlat(transform().position(), transform().forward()); }
};

/// Spins its object about its own axes.
class WheelController : public Component {
public:
    Vec3 rotateDirection;
    float rotateSpeed = 0;
    bool isRotating = false;

protected:
    void OnUpdate() override;
};

/// Holds an animated character's hands for a showcase.
class Demo : public Component {
public:
    Ref<Animator> _animator;
    Ref<Transform> _rHandTransform, _lHandTransform;

protected:
    void OnStart() override { _animator = get<Animator>(); }
};

/// The key E opens or closes the boxes near it. Each box's first child plays the clips "Open" and "Close".
class Demo_BoxController : public Component {
public:
    bool status = false;
    Ref<ClipPlayer> anim;
    Ref<Object> boxesArray;
    List<bool> boxesStatus = List<bool>(7);  ///< True when open.

protected:
    void OnUpdate() override;
};

/// Flies with W, A, S and D, ever faster with Shift, and looks about with the mouse.
class Demo_FlyCamera : public Component {
public:
    float cameraSpeed = 5, shiftSpeed = 20, maxSpeed = 1000;
    float sensitivity = 0.25f;      ///< Degrees a pixel.
    bool rotateIfMousedown = true;  ///< Looks about only while the right button is down.
    bool movementStaysFlat = true;  ///< Keeps its height, except while the look is dragged.
    float totalRun = 1;
    Vec3 lastMouse{255};

protected:
    void OnCreate() override { transform().setPositionAndRotation({0, 8, -32}, euler(25, 0, 0)); }
    void OnUpdate() override;

private:
    void look();
    Vec3 velocity();
};

}  // namespace quellor
