#include "engine/ik/limb.h"

namespace engine {
namespace {

constexpr float SHORTEST_BONE = 1e-4f;
constexpr float MAX_FOLD_COSINE = -0.9f;  ///< About 155 degrees.
constexpr float EXACT_SHARE = 0.98f;

// One comfortable pose of each right limb: the way it points, and the way its joint sticks out. Swinging that pose to
// the goal gives a bend that is smooth everywhere but straight opposite, where no limb goes.
constexpr Vec3 ARM_AXIS{0.6f, 0, 0.8f}, ARM_BEND{0.566f, -0.707f, -0.424f};
constexpr Vec3 LEG_AXIS{0, -0.866f, 0.5f}, LEG_BEND{0, 0.5f, 0.866f};

/// `bend`, at right angles to `from`, after the shortest turn of `from` onto `to`.
Vec3 swung(Vec3 bend, Vec3 from, Vec3 to) {
    const float closeness = 1 + glm::dot(from, to);
    return closeness < 1e-5f ? bend : bend - (from + to) * (glm::dot(bend, to) / closeness);
}

/// Turns `bend` about `axis` towards `hint`. A hint shorter than 1 cannot cancel it, and so cannot flip it.
Vec3 nudged(Vec3 bend, Vec3 axis, Vec3 hint) {
    const Vec3 sum = bend + hint;
    return glm::normalize(sum - axis * glm::dot(sum, axis));
}

Quat frameOf(Vec3 bone, Vec3 hinge) {
    return glm::quat_cast(glm::mat3(bone, hinge, glm::cross(bone, hinge)));
}

}  // namespace

Limb::Limb(Kind kind, float side, Vec3 upper, Vec3 lower)
    : kind(kind),
      side(side),
      upper(upper),
      lower(lower),
      upperLength(glm::length(upper)),
      lowerLength(glm::length(lower)) {
    foldedLength = std::sqrt(upperLength * upperLength + lowerLength * lowerLength +
                             2 * upperLength * lowerLength * MAX_FOLD_COSINE);

    const Vec3 direction = normalized(upper);
    const Vec3 anatomical = normalized(glm::cross(kind == Kind::Arm ? -FORWARD : FORWARD, direction));
    const Vec3 modelled = normalized(glm::cross(direction, normalized(lower)));
    hinge = glm::dot(modelled, anatomical) > 0.7f ? modelled : anatomical;
    if (hinge == Vec3()) hinge = perpendicular(direction);
    fromRestFrame = glm::conjugate(frameOf(direction, hinge));
}

float Limb::exactReach(float animatedDistance) const {
    return std::max(EXACT_SHARE * length(), animatedDistance);
}

float Limb::nearness(Vec3 animatedEnd, Vec3 goal) const {
    return 1 - glm::smoothstep(0.f, 0.5f * length() + SHORTEST_BONE, glm::distance(animatedEnd, goal));
}

Limb::Pose Limb::solve(const Pose& animated, Vec3 goal) const {
    if (std::min(upperLength, lowerLength) < SHORTEST_BONE) return animated;
    const Vec3 animatedEnd = endOf(animated);
    goal = outsideFold(goal);
    const Vec3 axis = glm::normalize(goal);
    const float distance = softenedDistance(glm::length(goal), glm::length(animatedEnd));

    Vec3 bend = naturalBend(axis, distance);
    if (const float near = nearness(animatedEnd, goal); near > 0) {
        const float swivel = swivelOf(animated) * near;
        bend = bend * std::cos(swivel) + glm::cross(axis, bend) * std::sin(swivel);
    }

    const float along = (distance * distance + upperLength * upperLength - lowerLength * lowerLength) / (2 * distance);
    const Vec3 joint = axis * along + bend * std::sqrt(std::max(0.f, upperLength * upperLength - along * along));
    const Quat upperRotation = glm::normalize(frameOf(joint / upperLength, glm::cross(bend, axis)) * fromRestFrame);
    const Vec3 lowerBone = glm::conjugate(upperRotation) * (axis * distance - joint);
    return {upperRotation, fromToRotation(animated.lower * lower, lowerBone) * animated.lower};
}

/// A goal nearer than the limb folds is pushed out from a point at the back, so that a hand dragged across its own
/// shoulder passes in front of it.
Vec3 Limb::outsideFold(Vec3 goal) const {
    if (glm::dot(goal, goal) >= foldedLength * foldedLength) return goal;
    const Vec3 front = kind == Kind::Arm ? ARM_AXIS * Vec3(side, 1, 1) : LEG_AXIS;
    const Vec3 origin = front * (-0.9f * foldedLength);
    const Vec3 direction = normalized(goal - origin);
    const float ahead = -glm::dot(origin, direction);
    return origin +
           direction * (ahead + std::sqrt(ahead * ahead + foldedLength * foldedLength - glm::dot(origin, origin)));
}

float Limb::softenedDistance(float distance, float animatedDistance) const {
    const float exact = exactReach(animatedDistance);
    if (distance <= exact) return distance;
    const float spare = length() - exact;
    return spare < 1e-6f ? length() : length() - spare * std::exp((exact - distance) / spare);
}

/// The way the elbow or knee sticks out when the limb points along `axis`.
Vec3 Limb::naturalBend(Vec3 axis, float distance) const {
    const Vec3 mirror{side, 1, 1};
    axis *= mirror;
    if (kind == Kind::Leg) {
        // Knees spread as they fold, clear of the belly.
        const float spread = 0.15f + 0.7f * clamp01(1 - distance / length());
        return nudged(swung(LEG_BEND, LEG_AXIS, axis), axis, RIGHT * spread) * mirror;
    }
    // Elbows hang, but stand out to the side when the hand is by the hip.
    const Vec3 hint = lerp(Vec3(0.4f, -0.7f, 0), Vec3(0.8f, -0.1f, 0), -axis.y);
    return nudged(nudged(swung(ARM_BEND, ARM_AXIS, axis), axis, hint), axis, hint) * mirror;
}

/// Radians by which the joint of `pose` is turned away from its natural bend.
float Limb::swivelOf(const Pose& pose) const {
    const Vec3 end = endOf(pose);
    const Vec3 axis = normalized(end);
    const Vec3 natural = naturalBend(axis, glm::length(end));
    const Vec3 bend = glm::cross(axis, pose.upper * hinge);
    return std::atan2(glm::dot(bend, glm::cross(axis, natural)), glm::dot(bend, natural));
}

}  // namespace engine
