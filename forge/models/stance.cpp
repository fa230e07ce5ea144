/*
 * Turns a stance, which says where hands and feet are, into a rotation for each bone relative to
 * its parent. The trunk is bent first, from its angles; then each side's arm and leg are solved as
 * two-bone limbs that reach for their targets. That order matters, because each step reads the
 * pose of the bones above it.
 */
#include "forge/models/stance.h"

#include "forge/models/skeleton.h"

namespace forge {

namespace {

/// Poses bones from the hips outwards.
class Poser {
public:
    explicit Poser(Vec3 hips) : frame{hips, std::vector<Quat>(BONE_COUNT)} {}

    Quat rotationOf(int bone) const { return bone < 0 ? Quat() : rotationOf(parentOf(bone)) * frame.rotations[bone]; }

    /// Where a bone has taken a point of the resting body.
    Vec3 carried(int bone, Vec3 point) const {
        // The hips sit at the frame's root; the origin of another bone is wherever its parent has
        // carried it, so its ancestors must be posed first.
        Vec3 origin = bone == Hips ? frame.root : carried(parentOf(bone), restOf(bone));
        return origin + rotationOf(bone) * (point - restOf(bone));
    }

    // Takes a rotation in the model's space and stores it relative to the parent, whose own
    // rotation must be final by now.
    void turnTo(int bone, Quat rotation) {
        frame.rotations[bone] = glm::inverse(rotationOf(parentOf(bone))) * rotation;
    }

    /// Bends the limb that starts at `upper` to a target, its middle joint towards `pole`.
    void reach(int upper, Vec3 target, Vec3 pole) {
        Vec3 restUpper = restOf(upper + 1) - restOf(upper), restLower = restOf(upper + 2) - restOf(upper + 1);
        float a = glm::length(restUpper), b = glm::length(restLower);
        // Stopping just short of full stretch keeps a slight bend, without which the hinge below
        // would have no direction.
        Vec3 line = clampLength(target - carried(upper, restOf(upper)), 0.998f * (a + b));
        // The law of cosines: with a = b = 1 and a span of 1.6, the joint lies 0.8 along the line
        // and 0.6 off it.
        float span = glm::length(line), along = (a * a - b * b + span * span) / (2 * span);
        Vec3 joint = line / span * along + normalized(projectOnPlane(pole, line)) * std::sqrt(a * a - along * along);

        // A bone's direction alone leaves its twist open. Matching the hinge as well settles it,
        // which needs a limb that is slightly bent at rest.
        Vec3 restHinge = normalized(glm::cross(restUpper, restLower)), hinge = normalized(glm::cross(joint, line));
        turnTo(upper, lookRotation(joint, hinge) * glm::inverse(lookRotation(restUpper, restHinge)));
        turnTo(upper + 1, lookRotation(line - joint, hinge) * glm::inverse(lookRotation(restLower, restHinge)));
    }

    Frame frame;

private:
    static int parentOf(int bone) { return skeleton()[bone].parent; }
    static Vec3 restOf(int bone) { return skeleton()[bone].position; }
};

void poseSide(Poser& poser, const Side& side, float sign) {
    Vec3 flip(sign, 1, 1);
    // The shoulder rises with the hand: at a height of 3.9, halfway, it is turned by 7.5 degrees.
    // This must come before the arm reaches, as it moves the arm's start.
    float shrug = lerp(-7.f, 22.f, inverseLerp(2.4f, 5.4f, side.hand.y));
    poser.frame.rotations[boneOf(Shoulder, sign)] = euler(0, 0, shrug * sign);
    poser.reach(boneOf(Arm, sign), poser.carried(Spine2, side.hand * flip),
                poser.rotationOf(Spine2) * (side.elbow * flip));

    // The foot's target is not carried by any bone, so feet stay planted while the hips move; the
    // hand's target above follows the chest.
    Vec3 leg = side.foot * flip - poser.carried(Hips, HIP * flip);
    Vec3 kneeward = normalized(glm::cross(leg, poser.rotationOf(Hips) * RIGHT)) + RIGHT * (0.15f * sign);
    poser.reach(boneOf(UpLeg, sign), side.foot * flip, kneeward);
    // Set in the model's space, so the foot keeps its angle to the ground however the leg is bent.
    poser.turnTo(boneOf(Foot, sign), euler(side.toes, 7 * sign, 0));
}

Side mix(const Side& from, const Side& to, float t) {
    return {lerp(from.hand, to.hand, t), lerp(from.elbow, to.elbow, t), lerp(from.foot, to.foot, t),
            lerp(from.toes, to.toes, t)};
}

}  // namespace

Stance mix(const Stance& from, const Stance& to, float t) {
    return {lerp(from.hips, to.hips, t), lerp(from.pelvis, to.pelvis, t), lerp(from.chest, to.chest, t),
            lerp(from.head, to.head, t), mix(from.left, to.left, t),      mix(from.right, to.right, t)};
}

Frame solve(const Stance& stance) {
    Poser poser(stance.hips);
    auto& rotations = poser.frame.rotations;
    rotations[Hips] = euler(stance.pelvis);
    // These turns add up along the chain: a chest angle of 30 degrees about one axis becomes 10 on
    // each of three bones.
    rotations[Spine] = rotations[Spine1] = rotations[Spine2] = euler(stance.chest / 3.f);
    rotations[Neck] = rotations[Head] = euler(stance.head / 2.f);
    poseSide(poser, stance.left, -1);
    poseSide(poser, stance.right, 1);
    return poser.frame;
}

}  // namespace forge
