/*
 * Independent showcase components, each driven by its own OnUpdate(): an animal's animations, a
 * laser, a spinning wheel, a set of boxes and a flying camera. The animal's keys are data, kept in
 * a table whose rows say which animator flags to set, clear and later restore. The laser shapes
 * its beam at full length, casts a ray and shortens the beam on a hit; its flat variant replaces
 * just the cast. The flying camera turns before it moves, so a step follows the newest view.
 */
#include "tools/prototype/demos.h"

#include "engine/input/input.h"
#include "engine/render/effects/particle_system.h"

namespace quellor {
namespace {

// One key's effect: `parameter` is set and those in `replaces` are cleared. A null `returnsTo`
// leaves it so; otherwise the flags change over after the delay. Digit7 sets "eat" and clears
// "idle", and 5 seconds later does the reverse.
struct Gait {
    Key key;
    const char* parameter;
    std::vector<const char*> replaces;
    const char* returnsTo = nullptr;
    float returnsAfter = 0.5f;
};

// Rows are applied in order, so the later one wins when two keys are held: with 1 and 2 down,
// "walk" ends up true and "idle" false.
const Gait GAITS[] = {
    {Key::Digit1, "idle", {"walk"}},           {Key::Digit2, "walk", {"idle", "trot"}},
    {Key::Digit3, "trot", {"walk", "run"}},    {Key::Digit4, "run", {"trot", "jump"}},
    {Key::Digit5, "jump", {"run"}, "run"},     {Key::Digit6, "attack", {"run", "idle"}, "idle"},
    {Key::Digit7, "eat", {"idle"}, "idle", 5}, {Key::Digit8, "die", {"idle"}},
};

}  // namespace

COMPONENT(Horse, Component, FIELDS(horse));
COMPONENT(LaserController, Component,
          FIELDS(length, width, OvarAll_Size, hit_effect, laser_add, laser_alpha, trf_scaleController));
COMPONENT(LaserController2D, LaserController, ACTIONS(setLength));
COMPONENT(WheelController, Component, FIELDS(rotateDirection, rotateSpeed, isRotating));
COMPONENT(Demo, Component, FIELDS(_animator, _rHandTransform, _lHandTransform));
COMPONENT(Demo_BoxController, Component, FIELDS(status, anim, boxesArray, boxesStatus));
COMPONENT(Demo_FlyCamera, Component,
          FIELDS(cameraSpeed, shiftSpeed, maxSpeed, sensitivity, rotateIfMousedown, movementStaysFlat, totalRun,
                 lastMouse));

void Horse::OnUpdate() {
    for (const Gait& gait : GAITS) {
        if (!input().isHeld(gait.key)) continue;
        horse->setBool(gait.parameter, true);
        for (const char* other : gait.replaces) horse->setBool(other, false);
        if (gait.returnsTo) start(doReturn(gait.returnsAfter, gait.parameter, gait.returnsTo));
    }
}

// The names are string literals from the table, so the pointers still hold after the wait.
Routine Horse::doReturn(float delay, const char* from, const char* to) {
    co_await seconds(delay);
    horse->setBool(from, false);
    horse->setBool(to, true);
}

void LaserController::OnUpdate() {
    const float reach = length / 10;
    // Restores the full length each frame, so the beam grows back once an obstacle has gone.
    shape(reach);
    const std::optional<RayHit> hit = cast();
    if (!hit || OvarAll_Size <= 0 || hit->distance > reach * OvarAll_Size) return;
    // shape() works in units that OvarAll_Size then scales, so the world distance is divided by
    // it. With length 500 and size 2 the beam reaches 100 in the world; a hit at 60 gives a beam
    // length of 30. The test above keeps the divisor positive.
    shape(hit->distance / OvarAll_Size);
    instantiate(hit_effect, hit->point, Quat())->transform().setLocalScale(Vec3(OvarAll_Size));
}

std::optional<RayHit> LaserController::cast() const {
    std::optional<RayHit> hit = raycast(transform().position(), transform().forward());
    if (hit) logInfo("{}", hit->distance);
    return hit;
}

void LaserController::shape(float beamLength) const {
    if (trf_scaleController) trf_scaleController->transform().setLocalScale(Vec3(OvarAll_Size));
    for (const Ref<Object>& beam : {laser_add, laser_alpha}) {
        if (!beam) continue;
        ParticleSystem& particles = *beam->get<ParticleSystem>();
        particles.startSize = width;
        // The scale is relative to the particle's size, so a beam of 50 at width 0.1 needs 500. A
        // width of zero gives zero instead of a division by it.
        particles.lengthScale = width == 0 ? 0 : beamLength / width;
    }
}

void WheelController::OnUpdate() {
    if (isRotating) transform().rotate(rotateDirection * rotateSpeed * Time::delta());
}

void Demo_BoxController::OnUpdate() {
    constexpr float REACH = 1.5f;
    if (!input().wasPressed(Key::E)) return;
    const List<Ref<Transform>> boxes = boxesArray->transform().children();
    // Gives each child a flag, however many there are, so the index below stays in range. Flags
    // belong to positions in the child list, not to the boxes themselves.
    boxesStatus.resize(boxes.size());
    for (int i = 0; i < boxes.count(); ++i) {
        if (glm::distance(boxes[i]->position(), transform().position()) > REACH) continue;
        boxes[i]->child(0).get<ClipPlayer>()->play(boxesStatus[i] ? "Close" : "Open");
        boxesStatus[i].flip();
    }
}

void Demo_FlyCamera::OnUpdate() {
    // Starts a drag from the pointer's present place; otherwise its travel since the last drag
    // would turn the camera with a jerk.
    if (input().wasPressed(MouseButton::Right)) lastMouse = {input().mousePosition(), 0};
    const bool isDragging = rotateIfMousedown && input().isHeld(MouseButton::Right);
    if (isDragging || !rotateIfMousedown) look();

    Vec3 step = transform().transformDirection(velocity() * Time::delta());
    if (input().isHeld(Key::Space) || (movementStaysFlat && !isDragging)) step.y = 0;
    transform().translate(step);
}

void Demo_FlyCamera::look() {
    const Vec3 mouse(input().mousePosition(), 0);
    // Stores the new position while taking the difference from the old one. 40 pixels to the right
    // at 0.25 turn the camera by 10 degrees.
    const Vec3 turn = (mouse - std::exchange(lastMouse, mouse)) * sensitivity;
    const Vec3 angles = transform().eulerAngles();
    transform().setEulerAngles({angles.x - turn.y, angles.y + turn.x, 0});
}

Vec3 Demo_FlyCamera::velocity() {
    const auto held = [](Key key) { return int(input().isHeld(key)); };
    const Vec3 wish(held(Key::D) - held(Key::A), 0, held(Key::W) - held(Key::S));
    if (input().isHeld(Key::LeftShift)) {
        totalRun += Time::delta();
        // The speed grows with the time Shift is held: from a totalRun of 1, one second gives 2 *
        // 20 = 40. The limit applies to each axis separately.
        return glm::clamp(wish * totalRun * shiftSpeed, -maxSpeed, maxSpeed);
    }
    // Without Shift the gain is halved each frame, down to 1: from 8 it goes to 4, 2 and 1.
    totalRun = clamp(totalRun * 0.5f, 1, 1000);
    return wish * cameraSpeed;
}

}  // namespace quellor
