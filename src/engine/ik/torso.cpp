/*
 * Poses the trunk from two turn vectors, tilt and bend. The constructor and lean rebuild the
 * rotations and offsets that carry uses to place animated points. In yieldTo, overstretched
 * tethers are measured through carry, and their summed pull then moves the hips and goes back
 * through lean. Finally, write turns the accumulated rotations into parent-relative ones.
 */
#include "engine/ik/torso.h"

namespace engine {
namespace {

using enum HumanBone;

// Radians about x (forward is positive), y and z.
constexpr Vec3 MIN_TILT{-0.45f, -0.6f, -0.5f}, MAX_TILT{1.1f, 0.6f, 0.5f};
constexpr Vec3 MIN_BEND{-0.6f, -0.8f, -0.7f}, MAX_BEND{0.85f, 0.8f, 0.7f};

constexpr float TILT_MOBILITY = 0.45f;
constexpr float BEND_MOBILITY = 1.6f;
/// These keep a step small where a tether has no leverage or a far goal; a large one would overshoot and shudder.
constexpr float DAMPING = 0.05f;
constexpr float MAX_IMPULSE = 0.25f;

// Approximates the turn without dividing by the vector's length, so zero gives no turn. Large
// angles fall short: 1 radian becomes 2·atan(0.5), about 0.93.
Quat fromTurnVector(Vec3 vector) {
    return glm::normalize(Quat(1, vector * 0.5f));
}

}  // namespace

Torso::Torso(const HumanPose& animated, Quat turn)
    : hips(animated.positions[Hips]),
      animated(animated),
      turn(turn),
      height(std::max(glm::distance(animated.positions[Hips], animated.positions[Neck]), 1e-3f)) {
    lean({}, {});
}

Vec3 Torso::carry(Part part, Vec3 point) const {
    if (part == Part::Pelvis) return hips + turns[0] * (point - animated.positions[Hips]);
    return hips + chest + turns[3] * (point - animated.positions[Spine2]);
}

void Torso::lean(Vec3 moreTilt, Vec3 moreBend) {
    tilt = glm::clamp(tilt + moreTilt * tiltMobility, MIN_TILT, MAX_TILT);
    bend = glm::clamp(bend + moreBend, MIN_BEND, MAX_BEND);

    const Quat third = fromTurnVector(bend / 3.f);
    turns[0] = turn * fromTurnVector(tilt);
    for (int i = 1; i < 4; ++i) turns[i] = turns[i - 1] * third;

    const auto& at = animated.positions;
    waist = turns[0] * (at[Spine] - at[Hips]) + turns[1] * (at[Spine1] - at[Spine]);
    chest = waist + turns[2] * (at[Spine2] - at[Spine1]);
}

void Torso::yieldTo(std::span<const Tether> tethers) {
    Vec3 shift, moreTilt, moreBend;
    bool isTaut = false;
    for (const Tether& tether : tethers) {
        if (tether.strength == 0) continue;
        const Vec3 point = carry(tether.part, tether.point);
        const float distance = glm::distance(point, tether.goal);
        // Passing this test also keeps distance above zero for the division below.
        if (distance <= tether.length + 1e-6f) continue;

        // Lengths are in torso heights, so that characters of every size move alike.
        const Vec3 direction = (tether.goal - point) / distance;
        const Vec3 slide = shiftMobility * direction * Vec3(1, direction.y > 0 ? riseShare : 1, 1);
        const Vec3 tiltLever = glm::cross(point - hips, direction) / height;
        const Vec3 bendLever =
            tether.part == Part::Chest ? glm::cross(point - hips - waist, direction) / height : Vec3();
        // DAMPING keeps this above zero even when every mobility is 0.
        const float give = glm::dot(direction, slide) + TILT_MOBILITY * tiltMobility * glm::dot(tiltLever, tiltLever) +
                           BEND_MOBILITY * glm::dot(bendLever, bendLever) + DAMPING;
        // With strength 1, shiftMobility 1, no leverage, height 0.5 and 0.1 of overstretch, give
        // is 1.05 and the impulse 0.095, so the hips slide 0.048.
        const float impulse =
            tether.strength * std::min(0.5f * (distance - tether.length) / (height * give), MAX_IMPULSE);

        shift += slide * (impulse * height);
        // Leaves out tiltMobility, because lean multiplies by it.
        moreTilt += tiltLever * (impulse * TILT_MOBILITY);
        moreBend += bendLever * (impulse * BEND_MOBILITY);
        isTaut = true;
    }
    if (!isTaut) return;
    hips += shift;
    // Tilt is kept in the frame of turn and bend in that of the pelvis, so both sums leave
    // character space first.
    lean(glm::conjugate(turn) * moreTilt, glm::conjugate(turns[0]) * moreBend);
}

void Torso::write(HumanPose& local) const {
    local.positions[Hips] = hips;
    Quat parent;
    for (int i = 0; i < 4; ++i) {
        const Quat rotation = turns[i] * animated.rotations[i];
        local.rotations[i] = glm::conjugate(parent) * rotation;
        parent = rotation;
    }
}

}  // namespace engine
