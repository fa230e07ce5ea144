#pragma once

#include <array>

#include "engine/math/math.h"

namespace engine {

/// What two feet mean for the hips: which foot bears the weight, where the hips balance, and how far they may go.
class Stance {
public:
    struct Foot {
        Vec3 animated;
        Vec3 goal;
        float hold = 0;   ///< How firmly it keeps to its goal, 0..1.
        float reach = 0;  ///< Of its leg.
    };

    Stance(const std::array<Foot, 2>& feet, float legLength);

    /// The foot's goal, drawn in when the feet are asked to be further apart than legs go.
    Vec3 goal(int side) const { return feet[side].goal; }
    /// 1 for a foot that is stood on, 0 for one in the air.
    float support(int side) const { return supports[side]; }
    float firmness() const { return std::max(supports[0], supports[1]); }
    /// How far the hips move to stay above the feet.
    Vec3 balanceShift() const;
    /// The smallest move of the hips that leaves the supporting feet within reach of the thighs.
    Vec3 footingShift(const std::array<Vec3, 2>& thighs) const;

private:
    void limitStride();
    Vec3 centerOfWeight(Vec3 left, Vec3 right) const;

    std::array<Foot, 2> feet;
    std::array<float, 2> supports;
    float legLength;
};

}  // namespace engine
