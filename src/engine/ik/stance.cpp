#include "engine/ik/stance.h"

namespace engine {
namespace {

// In leg lengths.
constexpr float MAX_STRIDE = 1.9f;
constexpr float LIFTED = 0.45f;  ///< A foot this far above the other bears no weight.

struct Ball {
    Vec3 center;
    float radius;

    bool contains(Vec3 point) const { return glm::distance(point, center) <= radius * 1.00001f; }
    Vec3 closestToOrigin() const {
        const float distance = glm::length(center);
        return distance <= radius ? Vec3() : center * (1 - radius / distance);
    }
};

/// The point of both balls that is nearest the origin; between them when they do not meet.
Vec3 closestInBoth(const Ball& a, const Ball& b) {
    const Vec3 inA = a.closestToOrigin();
    if (b.contains(inA)) return inA;
    const Vec3 inB = b.closestToOrigin();
    const float gap = glm::distance(a.center, b.center);
    if (a.contains(inB) || gap < 1e-6f) return inB;

    const Vec3 axis = (b.center - a.center) / gap;
    const float along = (gap * gap + a.radius * a.radius - b.radius * b.radius) / (2 * gap);
    const Vec3 rimCenter = a.center + axis * along;
    const float rimRadius = std::sqrt(std::max(0.f, a.radius * a.radius - along * along));
    return rimCenter + normalized(axis * glm::dot(rimCenter, axis) - rimCenter) * rimRadius;
}

}  // namespace

Stance::Stance(const std::array<Foot, 2>& bothFeet, float legLength)
    : feet(bothFeet), legLength(std::max(legLength, 1e-3f)) {
    limitStride();
    for (int side : {0, 1}) {
        const float lift = (feet[side].goal.y - feet[1 - side].goal.y) / this->legLength;
        supports[side] = feet[side].hold * (1 - glm::smoothstep(0.f, LIFTED, lift));
    }
}

/// The foot that has strayed gives way; one that stands where it stood stays.
void Stance::limitStride() {
    const Vec3 stride = (feet[1].goal - feet[0].goal) * Vec3(1, 0, 1);
    const Vec3 excess = (stride - clampLength(stride, MAX_STRIDE * legLength)) * std::min(feet[0].hold, feet[1].hold);
    const float leftMove = glm::distance(feet[0].goal, feet[0].animated);
    const float leftShare = leftMove / (leftMove + glm::distance(feet[1].goal, feet[1].animated) + 1e-6f);
    feet[0].goal += excess * leftShare;
    feet[1].goal -= excess * (1 - leftShare);
}

Vec3 Stance::centerOfWeight(Vec3 left, Vec3 right) const {
    const float rightLift = clamp((right.y - left.y) / (LIFTED * legLength), -1.f, 1.f);
    const Vec3 center = lerp(left, right, 0.5f - 0.45f * rightLift);
    return {center.x, std::min(left.y, right.y), center.z};
}

Vec3 Stance::balanceShift() const {
    const Vec3 shift = centerOfWeight(feet[0].goal, feet[1].goal) - centerOfWeight(feet[0].animated, feet[1].animated);
    return shift * std::min(feet[0].hold, feet[1].hold);
}

Vec3 Stance::footingShift(const std::array<Vec3, 2>& thighs) const {
    const auto range = [&](int side) {
        const Vec3 leg = feet[side].goal - thighs[side];
        const float shortfall = std::max(0.f, glm::length(leg) - feet[side].reach);
        // A lifted foot lets go of the hips, so that it never drags the other off the ground.
        return Ball{leg, feet[side].reach + (shortfall + legLength) * (1 - supports[side])};
    };
    return closestInBoth(range(0), range(1));
}

}  // namespace engine
