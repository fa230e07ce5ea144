#pragma once

#include <span>

#include "engine/animation/human_pose.h"

namespace engine {

/// The trunk as three things that give way to a pull: the hips shift, the pelvis tilts and the spine bends. All are
/// changes to an animated pose. Every step is a continuous function of its input, so the body never jumps.
class Torso {
public:
    enum class Part { Pelvis, Chest };

    /// A rope from a point of the torso to a goal.
    struct Tether {
        Part part = Part::Chest;
        Vec3 point;  ///< Where it is in the animated pose.
        Vec3 goal;
        float length = 0;
        float strength = 0;  ///< 0..1.
    };

    Vec3 hips;
    Vec3 shiftMobility;      ///< How readily the hips move along each axis; 0 holds them.
    float riseShare = 1;     ///< Scales that upwards, where straight legs would only pull them back.
    float tiltMobility = 1;  ///< 0 holds the pelvis.

    /// `animated` is in the character's space and outlives the torso. `turn` turns the whole trunk about the hips.
    Torso(const HumanPose& animated, Quat turn);

    /// From the hips to the neck.
    float size() const { return height; }
    /// How far the chest leans, as an axis times radians.
    Vec3 chestLean() const { return tilt + bend; }
    /// How a part has turned from the animated pose.
    Quat turnOf(Part part) const { return part == Part::Chest ? turns[3] : turns[0]; }
    /// Where a point of the animated pose is now.
    Vec3 carry(Part part, Vec3 point) const;

    /// Adds to the pelvis's tilt and the spine's bend, within human limits. Both are an axis times radians.
    void lean(Vec3 moreTilt, Vec3 moreBend);
    /// Takes up about half of what the tethers are overstretched. They act at once, so that mirrored goals give a
    /// mirrored pose.
    void yieldTo(std::span<const Tether> tethers);
    /// Writes the hips and the spine into a pose in the parents' spaces.
    void write(HumanPose& local) const;

private:
    const HumanPose& animated;
    Quat turn;
    float height;
    Vec3 tilt, bend;
    std::array<Quat, 4> turns;  ///< Of the hips and the three bones of the spine.
    Vec3 waist, chest;          ///< From the hips.
};

}  // namespace engine
