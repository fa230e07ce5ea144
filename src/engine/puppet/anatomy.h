#pragma once

#include <array>
#include <string_view>

#include "engine/animation/human_pose.h"

/// How a humanoid is cut into muscles. Directions are in the space of a character at rest, facing +z.
namespace engine::anatomy {

enum class Form {
    Limb,   ///< A capsule from the bone to its tip.
    Trunk,  ///< A capsule lying across the body, on which it rests without rolling.
    Ball,   ///< A sphere on top of the bone.
    Foot,   ///< A box that reaches down to the sole.
};

/// In degrees from the rest pose.
struct Freedom {
    float backwards, forwards;  ///< How far the tip can swing behind and before the body.
    float twist;
    float sideways;
    bool isShoulder = false;  ///< Swings about the arm held out sideways, however the rig rests.
};

inline constexpr int NO_PARENT = -1;

struct Part {
    std::string_view name;  ///< Of the muscle's object.
    HumanBone bone;
    HumanBone tip;  ///< The bone where it ends; its own for the head and hands.
    int parent;
    float mass;
    Form form;
    float radius;  ///< As a share of the height of the head's bone above the soles.
    Freedom freedom;
    bool isOuter;  ///< Bumps into the rest of the body, rather than always being partly inside it.
};

using enum HumanBone;

inline constexpr Freedom WAIST{25, 50, 30, 25};
inline constexpr Freedom NECK{30, 35, 45, 25};
inline constexpr Freedom SHOULDER{45, 120, 80, 100, true};
inline constexpr Freedom ELBOW{5, 125, 25, 0};
inline constexpr Freedom WRIST{30, 30, 45, 45};
inline constexpr Freedom HIP{25, 110, 30, 40};
inline constexpr Freedom KNEE{125, 2, 0, 0};
inline constexpr Freedom ANKLE{40, 25, 15, 15};

/// Parents come first. Masses are closer to each other than a real body's, which keeps a chain firm when it is pulled.
inline constexpr std::array<Part, 15> PARTS{{
    {"Hips", Hips, Spine1, NO_PARENT, 6, Form::Trunk, 0.095f, {}, false},
    {"Chest", Spine1, Neck, 0, 6, Form::Trunk, 0.095f, WAIST, false},
    {"Head", Head, Head, 1, 3, Form::Ball, 0.165f, NECK, false},
    {"LeftArm", LeftArm, LeftForeArm, 1, 2.5f, Form::Limb, 0.04f, SHOULDER, false},
    {"LeftForeArm", LeftForeArm, LeftHand, 3, 2, Form::Limb, 0.036f, ELBOW, true},
    {"LeftHand", LeftHand, LeftHand, 4, 1.5f, Form::Limb, 0.036f, WRIST, true},
    {"RightArm", RightArm, RightForeArm, 1, 2.5f, Form::Limb, 0.04f, SHOULDER, false},
    {"RightForeArm", RightForeArm, RightHand, 6, 2, Form::Limb, 0.036f, ELBOW, true},
    {"RightHand", RightHand, RightHand, 7, 1.5f, Form::Limb, 0.036f, WRIST, true},
    {"LeftUpLeg", LeftUpLeg, LeftLeg, 0, 3.5f, Form::Limb, 0.06f, HIP, false},
    {"LeftLeg", LeftLeg, LeftFoot, 9, 2.5f, Form::Limb, 0.045f, KNEE, true},
    {"LeftFoot", LeftFoot, LeftToeBase, 10, 1.5f, Form::Foot, 0.045f, ANKLE, true},
    {"RightUpLeg", RightUpLeg, RightLeg, 0, 3.5f, Form::Limb, 0.06f, HIP, false},
    {"RightLeg", RightLeg, RightFoot, 12, 2.5f, Form::Limb, 0.045f, KNEE, true},
    {"RightFoot", RightFoot, RightToeBase, 13, 1.5f, Form::Foot, 0.045f, ANKLE, true},
}};

inline constexpr int PART_COUNT = PARTS.size();
inline constexpr int HIPS = 0;
inline constexpr int HEAD = 2;

}  // namespace engine::anatomy
